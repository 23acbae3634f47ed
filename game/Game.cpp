#include "game/Game.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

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
#include "vantrel/grid/Random.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/SpriteReport.h"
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

/// Why the sprites folder cannot be listed (missing, unreadable, not a
/// folder), or nothing when it can: without it there is nothing to play.
std::optional<std::string> spriteFolderFault() {
  std::error_code error;
  std::filesystem::directory_iterator listing(SPRITE_FOLDER, error);
  if (error) {
    return error.message();
  }
  return std::nullopt;
}

/// Names on the terminal, in the sprite tool's form, what keeps a sprite file
/// from loading, so that a modder sees it without opening the log.
void reportBrokenSprite(const std::string &file) {
  const vn::SpriteReport report(std::cerr);
  const std::optional<vn::SpriteFile> sprite_file = report.read(file);
  if (sprite_file) {
    report.reportProblems(file, *sprite_file);
  }
}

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
  if (const std::optional<std::string> fault = spriteFolderFault()) {
    vn::LogManager::getInstance().writeError(
        "loadGameSprites(): Unable to read the folder '%s': %s.", SPRITE_FOLDER.c_str(),
        fault->c_str());
    return -1;
  }
  vn::ResourceManager &resource_manager = vn::ResourceManager::getInstance();
  for (const std::string &label : GAME_SPRITE_LABELS) {
    // One broken file spoils only its own objects: the resource manager has
    // logged why, and each object without its sprite logs a warning.
    const std::string file = SPRITE_FOLDER + label + SPRITE_FILE_SUFFIX;
    if (resource_manager.loadSprite(file, label) != 0) {
      reportBrokenSprite(file);
    }
  }
  return 0;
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
  vn::Random &random = vn::GameManager::getInstance().getRandom();
  return modulus > 0 ? static_cast<int>(random.below(static_cast<std::uint32_t>(modulus))) : 0;
}
