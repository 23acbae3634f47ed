/*
 * A mouse event whose action, button and cell are set independently and stay until overwritten, so
 * a sender can fill it once and send it again with only the button changed.
 */
#include "vantrel/input/EventMouse.h"

namespace vn {

EventMouse::EventMouse()
    : mouse_action(MOUSE_ACTION_UNDEFINED), mouse_button(MOUSE_BUTTON_UNDEFINED) {
  setType(MOUSE_EVENT);
}

void EventMouse::setMouseAction(int new_action) {
  mouse_action = new_action;
}

int EventMouse::getMouseAction() const {
  return mouse_action;
}

void EventMouse::setMouseButton(int new_button) {
  mouse_button = new_button;
}

int EventMouse::getMouseButton() const {
  return mouse_button;
}

void EventMouse::setMousePosition(Position new_position) {
  mouse_xy = new_position;
}

Position EventMouse::getMousePosition() const {
  return mouse_xy;
}

} // namespace vn
