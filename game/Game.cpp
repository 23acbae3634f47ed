#include "game/Game.h"

#include <cstdlib>

#include "game/Background.h"
#include "game/Bird.h"
#include "game/Explosion.h"
#include "game/Menu.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/splash/Splash.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace {

const std::string SPRITE_FOLDER = "sprites/";
const std::string SPRITE_FILE_SUFFIX = "-spr.txt";

/// The labels in loading order; each names its file too.
const std::string GAME_SPRITE_LABELS[] = {
    Platform::SPRITE_LABEL,    Player::SPRITE_LABEL, Sword::SPRITE_LABEL,
    Player::DUCK_SPRITE_LABEL, Bird::SPRITE_LABEL,   Missile::SPRITE_LABEL,
    Explosion::SPRITE_LABEL,   Menu::SPRITE_LABEL,   Background::SPRITE_LABEL,
};

/// Stops the engine after a failed start; the exit status tells scripts and launchers.
int failStart(const char *message) {
  vn::LogManager::getInstance().writeError("%s", message);
  vn::GameManager::getInstance().shutDown();
  return EXIT_FAILURE;
}

} // namespace

int playGame(const std::function<void()> &before_run) {
  vn::GameManager &game_manager = vn::GameManager::getInstance();
  // From the first line on, so that what start-up wrote survives a crash in it.
  vn::LogManager::getInstance().setFlush(true);
  if (game_manager.startUp() != 0) {
    return failStart("Error starting game manager!");
  }
  vn::splash();
  if (loadGameSprites() != 0) {
    return failStart("Error loading the game's sprites!");
  }
  createMenu();
  if (before_run) {
    before_run();
  }
  game_manager.run();
  game_manager.shutDown();
  return EXIT_SUCCESS;
}

int loadGameSprites() {
  vn::ResourceManager &resource_manager = vn::ResourceManager::getInstance();
  int result = 0;
  for (const std::string &label : GAME_SPRITE_LABELS) {
    // Every sprite is tried, so that the log and the terminal name each one missing.
    const std::string file = SPRITE_FOLDER + label + SPRITE_FILE_SUFFIX;
    if (resource_manager.loadSprite(file, label) != 0) {
      vn::LogManager::getInstance().writeError(
          "loadGameSprites(): Unable to load sprite '%s' from '%s'.", label.c_str(), file.c_str());
      result = -1;
    }
  }
  return result;
}

void createMenu() {
  new Menu;
}

void startGame() {
  for (int number = 1; number <= Platform::COUNT; number++) {
    new Platform(number);
  }
  new Background;
  new Points;
  new Player;
}

bool setSpriteByLabel(vn::Object &object, const std::string &label) {
  vn::Sprite *sprite = vn::ResourceManager::getInstance().getSprite(label);
  if (sprite == nullptr) {
    return false;
  }
  object.setSprite(sprite, true);
  return true;
}

void moveToFreeCell(vn::Object &object, vn::Position where) {
  vn::WorldManager &world_manager = vn::WorldManager::getInstance();
  while (!world_manager.getCollisions(&object, where).isEmpty()) {
    where.setX(where.getX() + 1);
  }
  world_manager.moveObject(&object, where);
}

int randomModulo(int modulus) {
  const int value = std::rand();
  return modulus > 0 ? value % modulus : 0;
}
