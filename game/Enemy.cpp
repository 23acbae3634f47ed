/*
 * Sorts incoming events by their type string and passes each to a virtual handler, so a subclass
 * overrides only the handlers it needs.
 */
#include "game/Enemy.h"

#include "game/EventClear.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"

Enemy::Enemy() {
  setType(TYPE);
}

int Enemy::eventHandler(const vn::Event *event) {
  const std::string type = event->getType();
  if (type == vn::STEP_EVENT) {
    onStep(static_cast<const vn::EventStep *>(event));
  } else if (type == vn::COLLISION_EVENT) {
    onCollision(static_cast<const vn::EventCollision *>(event));
  } else if (type == vn::OUT_EVENT) {
    onOut(static_cast<const vn::EventOut *>(event));
  } else if (type == CLEAR_EVENT) {
    onClear();
  } else {
    // Zero marks an event as not handled; the four known types give 1 even when their handler is
    // empty.
    return 0;
  }
  return 1;
}

void Enemy::onStep(const vn::EventStep *) {}

void Enemy::onCollision(const vn::EventCollision *) {}

void Enemy::onOut(const vn::EventOut *) {}

void Enemy::onClear() {}
