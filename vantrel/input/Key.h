#ifndef VN_KEY_H
#define VN_KEY_H

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// What a key without one of the first names below arrives as: its KeyCode
/// plus this offset.
const int UNNAMED_KEY_OFFSET = 97;

/// Keys the input manager names. The first names (up to KEY_0) are reported
/// pressed, released and held; every other key arrives pressed and released
/// only, with the value of its KeyCode plus UNNAMED_KEY_OFFSET, and the names
/// after KEY_0 give those values names. F11 and F12 are named but not held.
enum Key {
  KEY_UNDEFINED = -1,
  KEY_SPACE,
  KEY_RETURN,
  KEY_ESCAPE,
  KEY_TAB,
  KEY_LEFT_ARROW,
  KEY_RIGHT_ARROW,
  KEY_UP_ARROW,
  KEY_DOWN_ARROW,
  KEY_PAUSE,
  KEY_MINUS,
  KEY_PLUS,
  KEY_TILDE,
  KEY_PERIOD,
  KEY_COMMA,
  KEY_SLASH,
  KEY_LEFT_CONTROL,
  KEY_RIGHT_CONTROL,
  KEY_LEFT_SHIFT,
  KEY_RIGHT_SHIFT,
  KEY_F1,
  KEY_F2,
  KEY_F3,
  KEY_F4,
  KEY_F5,
  KEY_F6,
  KEY_F7,
  KEY_F8,
  KEY_F9,
  KEY_F10,
  KEY_F11,
  KEY_F12,
  KEY_A,
  KEY_B,
  KEY_C,
  KEY_D,
  KEY_E,
  KEY_F,
  KEY_G,
  KEY_H,
  KEY_I,
  KEY_J,
  KEY_K,
  KEY_L,
  KEY_M,
  KEY_N,
  KEY_O,
  KEY_P,
  KEY_Q,
  KEY_R,
  KEY_S,
  KEY_T,
  KEY_U,
  KEY_V,
  KEY_W,
  KEY_X,
  KEY_Y,
  KEY_Z,
  KEY_1,
  KEY_2,
  KEY_3,
  KEY_4,
  KEY_5,
  KEY_6,
  KEY_7,
  KEY_8,
  KEY_9,
  KEY_0,
  // Named after the value they have always arrived with.
  KEY_LEFT_ALT = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::LEFT_ALT),
  KEY_RIGHT_ALT = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::RIGHT_ALT),
  KEY_LEFT_SYSTEM = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::LEFT_SYSTEM),
  KEY_RIGHT_SYSTEM = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::RIGHT_SYSTEM),
  KEY_MENU = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::MENU),
  KEY_LEFT_BRACKET = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::LEFT_BRACKET),
  KEY_RIGHT_BRACKET = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::RIGHT_BRACKET),
  KEY_SEMICOLON = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::SEMICOLON),
  KEY_QUOTE = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::QUOTE),
  KEY_BACKSLASH = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::BACKSLASH),
  KEY_EQUAL = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::EQUAL),
  KEY_HYPHEN = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::HYPHEN),
  KEY_BACKSPACE = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::BACKSPACE),
  KEY_PAGE_UP = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::PAGE_UP),
  KEY_PAGE_DOWN = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::PAGE_DOWN),
  KEY_END = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::END),
  KEY_HOME = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::HOME),
  KEY_INSERT = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::INSERT),
  KEY_DELETE = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::DELETE),
  KEY_MULTIPLY = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::MULTIPLY),
  KEY_DIVIDE = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::DIVIDE),
  KEY_NUMPAD_0 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_0),
  KEY_NUMPAD_1 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_1),
  KEY_NUMPAD_2 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_2),
  KEY_NUMPAD_3 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_3),
  KEY_NUMPAD_4 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_4),
  KEY_NUMPAD_5 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_5),
  KEY_NUMPAD_6 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_6),
  KEY_NUMPAD_7 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_7),
  KEY_NUMPAD_8 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_8),
  KEY_NUMPAD_9 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::NUMPAD_9),
  KEY_F13 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::F13),
  KEY_F14 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::F14),
  KEY_F15 = UNNAMED_KEY_OFFSET + static_cast<int>(KeyCode::F15),
};

/// What happened to a key in a keyboard event.
enum KeyboardAction {
  KEYBOARD_ACTION_UNDEFINED = -1,
  KEYBOARD_PRESSED,  ///< the key went down
  KEYBOARD_RELEASED, ///< the key went up
  KEYBOARD_HELD,     ///< the key is down during this iteration
  KEYBOARD_REPEATED, ///< the system repeats the held key (only with key repeat on)
};

} // namespace vn

#endif
