#ifndef VN_PLATFORM_INPUT_EVENT_H
#define VN_PLATFORM_INPUT_EVENT_H

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// A pixel of the window, from its top-left corner.
struct PixelPoint {
  int x;
  int y;
};

/// One thing that happened to the window, as a back-end reports it.
struct InputEvent {
  enum Type {
    CLOSED,          ///< the window's close button: the player wants to quit
    FOCUS_LOST,      ///< keys and buttons now go to another window
    FOCUS_GAINED,    ///< keys and buttons come here again
    KEY_PRESSED,     ///< `key` went down (again, when the system repeats it)
    KEY_RELEASED,    ///< `key` went up
    POINTER_MOVED,   ///< the pointer is at `pointer`
    BUTTON_PRESSED,  ///< `button` went down at `pointer`
    BUTTON_RELEASED, ///< `button` went up at `pointer`
    OTHER,           ///< anything else the window reports; ignored
  };

  Type type = OTHER;
  KeyCode key = KeyCode::UNKNOWN;
  PointerButton button = PointerButton::LEFT;
  PixelPoint pointer = {0, 0};
};

} // namespace vn

#endif
