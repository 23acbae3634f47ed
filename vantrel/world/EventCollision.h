#ifndef VN_EVENT_COLLISION_H
#define VN_EVENT_COLLISION_H

#include "vantrel/core/Event.h"
#include "vantrel/world/Position.h"

namespace vn {

class Object;

inline const std::string COLLISION_EVENT = "vn::collision";

/// `object1` moved into `object2`; `position` is where it was going.
class EventCollision : public Event {
public:
  EventCollision();
  EventCollision(Object *object1, Object *object2, Position position);

  void setObject1(Object *new_object1);
  Object *getObject1() const;
  void setObject2(Object *new_object2);
  Object *getObject2() const;
  void setPosition(Position new_position);
  Position getPosition() const;

private:
  Position position;
  Object *object1;
  Object *object2;
};

} // namespace vn

#endif
