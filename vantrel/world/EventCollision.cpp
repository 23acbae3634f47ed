/*
 * Bundles two borrowed object pointers with a position; nothing here deletes or dereferences the
 * objects, so they must outlive any use of the event's pointers.
 */
#include "vantrel/world/EventCollision.h"

namespace vn {

EventCollision::EventCollision() : EventCollision(nullptr, nullptr, Position()) {}

EventCollision::EventCollision(Object *object1, Object *object2, Position position)
    : position(position), object1(object1), object2(object2) {
  // The default constructor delegates here, so an event built either way carries the type.
  setType(COLLISION_EVENT);
}

void EventCollision::setObject1(Object *new_object1) {
  object1 = new_object1;
}

Object *EventCollision::getObject1() const {
  return object1;
}

void EventCollision::setObject2(Object *new_object2) {
  object2 = new_object2;
}

Object *EventCollision::getObject2() const {
  return object2;
}

void EventCollision::setPosition(Position new_position) {
  position = new_position;
}

Position EventCollision::getPosition() const {
  return position;
}

} // namespace vn
