#ifndef VN_MOUSE_H
#define VN_MOUSE_H

namespace vn {

/// Mouse buttons, numbered as SFML numbers them.
enum MouseButton {
  MOUSE_BUTTON_UNDEFINED = -1,
  MOUSE_LEFT,
  MOUSE_RIGHT,
  MOUSE_MIDDLE,
};

/// What happened to the mouse in a mouse event.
enum MouseAction {
  MOUSE_ACTION_UNDEFINED = -1,
  MOUSE_CLICKED, ///< a button went down
  MOUSE_PRESSED, ///< a button is down during this iteration
  MOUSE_MOVED,   ///< the pointer moved
};

} // namespace vn

#endif
