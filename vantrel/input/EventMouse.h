#ifndef VN_EVENT_MOUSE_H
#define VN_EVENT_MOUSE_H

#include "vantrel/core/Event.h"
#include "vantrel/input/Mouse.h"
#include "vantrel/world/Position.h"

namespace vn {

inline const std::string MOUSE_EVENT = "vn::mouse";

/// The pointer position is in view cells.
class EventMouse : public Event {
public:
  EventMouse();

  void setMouseAction(int new_action);
  int getMouseAction() const;
  void setMouseButton(int new_button);
  int getMouseButton() const;
  void setMousePosition(Position new_position);
  Position getMousePosition() const;

private:
  int mouse_action;
  int mouse_button;
  Position mouse_xy;
};

} // namespace vn

#endif
