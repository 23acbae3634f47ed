#ifndef VN_EVENT_MOUSE_H
#define VN_EVENT_MOUSE_H

#include "vantrel/core/Event.h"
#include "vantrel/input/Mouse.h"
#include "vantrel/world/Position.h"

namespace vn {

/// The type of EventMouse.
inline const std::string MOUSE_EVENT = "vn::mouse";

/// The pointer moved, or a button was clicked or is held; the input manager
/// sends it to the objects registered for MOUSE_EVENT.
class EventMouse : public Event {
public:
  /// Action and button undefined and the position (0, 0) until set.
  EventMouse();

  /// A `MouseAction` value: clicked, pressed (held) or moved.
  ///@{
  void setMouseAction(int new_action);
  int getMouseAction() const;
  ///@}

  /// A `MouseButton` value; MOUSE_BUTTON_UNDEFINED for moves.
  ///@{
  void setMouseButton(int new_button);
  int getMouseButton() const;
  ///@}

  /// The pointer's cell in the view, not the world: viewToWorld converts it.
  ///@{
  void setMousePosition(Position new_position);
  Position getMousePosition() const;
  ///@}

private:
  int mouse_action;
  int mouse_button;
  Position mouse_xy;
};

} // namespace vn

#endif
