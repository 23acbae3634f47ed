/*
 * Carries a missile from its random entry cell to its deletion. The constructor sets it falling,
 * and the collision, out and clear handlers decide what becomes of it and of what it met. They
 * only mark objects for deletion; the explosion comes later, from the destructor, which reads the
 * position and the explodes flag as they stand then.
 */
#include "game/Missile.h"

#include "game/Bird.h"
#include "game/EventClear.h"
#include "game/Explosion.h"
#include "game/Game.h"
#include "game/Platform.h"
#include "game/Sword.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/WorldManager.h"

namespace {

// One row every fourth step.
const float MISSILE_Y_VELOCITY = 0.25f;
const int ENTRY_ROW = 0;
/// Where a cleared missile goes to explode unseen.
const vn::Position CLEARED_POSITION(-1, -1);

/// Sends `object` to the right of the world when it is a platform; false otherwise.
bool knockAwayPlatform(vn::Object *object) {
  auto *platform = dynamic_cast<Platform *>(object);
  if (platform == nullptr || object->getType() != Platform::TYPE) {
    return false;
  }
  platform->placeAtEntry();
  return true;
}

} // namespace

Missile::Missile() : explodes(true) {
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Missile::Missile(): Warning! sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  registerInterest(CLEAR_EVENT);
  setSolidness(vn::HARD);
  placeAtEntry();
  setType(TYPE);
  setYVelocity(MISSILE_Y_VELOCITY);
}

Missile::~Missile() {
  // While the world shuts down it takes no new objects, and an explosion made
  // then would belong to no one.
  if (explodes && vn::WorldManager::getInstance().isStarted()) {
    Explosion *explosion = new Explosion;
    explosion->setPosition(getPosition());
  }
}

void Missile::placeAtEntry() {
  const int x = randomModulo(vn::WorldManager::getInstance().getBoundary().getHorizontal());
  moveToFreeCell(*this, vn::Position(x, ENTRY_ROW));
}

void Missile::goWithTheGame() {
  explodes = false;
}

// The checks run left to right and stop early: a sword spares both objects here, and a platform is
// moved instead of marked. A bird is marked like other things hit, and a new one is then created.
void Missile::onCollision(const vn::EventCollision *event) {
  vn::WorldManager &world_manager = vn::WorldManager::getInstance();
  vn::Object *first = event->getObject1();
  vn::Object *second = event->getObject2();
  const bool meets_sword = first->getType() == Sword::TYPE || second->getType() == Sword::TYPE;
  if (!meets_sword && !knockAwayPlatform(first) && !knockAwayPlatform(second)) {
    world_manager.markForDelete(first);
    world_manager.markForDelete(second);
  }
  if (first->getType() == Bird::TYPE || second->getType() == Bird::TYPE) {
    new Bird;
  }
  world_manager.markForDelete(this);
}

void Missile::onOut(const vn::EventOut *) {
  // An out event at row 0 or above leaves the missile alone.
  if (getPosition().getY() > ENTRY_ROW) {
    vn::WorldManager::getInstance().markForDelete(this);
  }
}

void Missile::onClear() {
  // Must happen before the deletion, because the destructor puts the explosion at the missile's
  // last position.
  setPosition(CLEARED_POSITION);
  vn::WorldManager::getInstance().markForDelete(this);
}
