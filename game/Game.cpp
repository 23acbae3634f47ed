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
#include "vantrel/resources/ResourceManager.h"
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

} // namespace

void loadGameSprites() {
  vn::ResourceManager &resource_manager = vn::ResourceManager::getInstance();
  for (const std::string &label : GAME_SPRITE_LABELS) {
    // A sprite that fails to load is reported by the resource manager; the
    // objects that miss it report it again and go on without it.
    resource_manager.loadSprite(SPRITE_FOLDER + label + SPRITE_FILE_SUFFIX, label);
  }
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
