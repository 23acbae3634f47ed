#ifndef VN_TERMINAL_INPUT_H
#define VN_TERMINAL_INPUT_H

#include <string>

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// Modifier bits of a terminal's key and mouse reports, as the keyboard
/// protocol numbers them.
///@{
const unsigned int MODIFIER_SHIFT = 1;
const unsigned int MODIFIER_ALT = 2;
const unsigned int MODIFIER_CONTROL = 4;
const unsigned int MODIFIER_SUPER = 8;
///@}

/// One thing a terminal told, read from the bytes it sends.
struct TerminalInput {
  /// What it told.
  enum Type {
    KEY_PRESSED,         ///< `key` went down (a terminal that reports releases)
    KEY_REPEATED,        ///< `key` is held and repeats
    KEY_RELEASED,        ///< `key` went up
    KEY_TYPED,           ///< `key` went down or repeats: the terminal does not say which
    TEXT,                ///< `character` was typed
    BUTTON_PRESSED,      ///< `button` went down at the cell
    BUTTON_RELEASED,     ///< `button` went up at the cell
    POINTER_MOVED,       ///< the pointer is over the cell
    FOCUS_GAINED,        ///< the terminal's window has the keyboard again
    FOCUS_LOST,          ///< keys now go to another window
    KEYBOARD_ENHANCED,   ///< answer: the terminal reports key presses, repeats and releases
    SYNCHRONIZED_OUTPUT, ///< answer: the terminal shows a frame only once it is whole
    ATTRIBUTES,          ///< answer to the last query: every answer before it has come
    UNKNOWN,             ///< bytes not understood, kept in `sequence`
  };

  /// What it told; the fields its comment names tell the rest.
  Type type = UNKNOWN;
  /// The key of the key types.
  KeyCode key = KeyCode::UNKNOWN;
  /// MODIFIER_ bits held with the key or the mouse.
  unsigned int modifiers = 0;
  /// The character of TEXT.
  char32_t character = 0;
  /// The button of the button types.
  PointerButton button = PointerButton::LEFT;
  /// The cell of the pointer's types, from the top-left one, (0, 0).
  ///@{
  int column = 0;
  int row = 0;
  ///@}
  /// The bytes of UNKNOWN, escapes shown as "\e".
  std::string sequence;
};

} // namespace vn

#endif
