#ifndef VN_EVENT_COLLISION_H
#define VN_EVENT_COLLISION_H

#include "vantrel/core/Event.h"
#include "vantrel/world/Position.h"

namespace vn {

class Object;

/// The type of EventCollision.
inline const std::string COLLISION_EVENT = "vn::collision";

/// `object1` moved into `object2`; `position` is where it was going. The world
/// manager hands it straight to both objects, so nobody registers for it.
class EventCollision : public Event {
public:
  /// `object1` running into `object2` at `position`; by default null objects
  /// at (0, 0).
  ///@{
  EventCollision();
  EventCollision(Object *object1, Object *object2, Position position);
  ///@}

  /// The object that moved.
  ///@{
  void setObject1(Object *new_object1);
  Object *getObject1() const;
  ///@}

  /// The object it ran into.
  ///@{
  void setObject2(Object *new_object2);
  Object *getObject2() const;
  ///@}

  /// The world position the moving object was being moved to.
  ///@{
  void setPosition(Position new_position);
  Position getPosition() const;
  ///@}

private:
  Position position;
  Object *object1;
  Object *object2;
};

} // namespace vn

#endif
