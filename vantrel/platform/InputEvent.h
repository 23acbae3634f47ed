#ifndef VN_PLATFORM_INPUT_EVENT_H
#define VN_PLATFORM_INPUT_EVENT_H

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// A pixel of the window, from its top-left corner.
struct PixelPoint {
  /// Pixels right of and below the corner.
  ///@{
  int x;
  int y;
  ///@}
};

/// One thing that happened to the window, as a back-end reports it.
struct InputEvent {
  /// What happened.
  enum Type {
    CLOSED,          ///< the window's close button: the player wants to quit
    FOCUS_LOST,      ///< keys and buttons now go to another window
    FOCUS_GAINED,    ///< keys and buttons come here again
    KEY_PRESSED,     ///< `key` went down, or, with `repeated`, the system repeats it
    KEY_RELEASED,    ///< `key` went up
    POINTER_MOVED,   ///< the pointer is at `pointer`
    BUTTON_PRESSED,  ///< `button` went down at `pointer`
    BUTTON_RELEASED, ///< `button` went up at `pointer`
    TEXT_ENTERED,    ///< the keyboard typed `character`, layout, Shift and Caps Lock applied
    OTHER,           ///< anything else the window reports; ignored
  };

  /// What happened; the fields its comment names tell the rest.
  Type type = OTHER;
  /// The key of KEY_PRESSED and KEY_RELEASED.
  KeyCode key = KeyCode::UNKNOWN;
  /// The button of BUTTON_PRESSED and BUTTON_RELEASED.
  PointerButton button = PointerButton::LEFT;
  /// Where the pointer is, for the pointer's and the buttons' events.
  PixelPoint pointer = {0, 0};
  /// A KEY_PRESSED of a key already down, made by the system's key repeat
  /// (only while the surface's key repeat is on).
  bool repeated = false;
  /// The Unicode code point of TEXT_ENTERED.
  char32_t character = 0;
};

} // namespace vn

#endif
