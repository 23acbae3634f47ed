#ifndef VN_KEY_H
#define VN_KEY_H

namespace vn {

/// Keys the input manager names. Keys without a name arrive as the SFML key
/// code plus 97.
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
};

/// What happened to a key in a keyboard event.
enum KeyboardAction {
  KEYBOARD_ACTION_UNDEFINED = -1,
  KEYBOARD_PRESSED,  ///< the key went down
  KEYBOARD_RELEASED, ///< the key went up
  KEYBOARD_HELD,     ///< the key is down during this iteration
};

} // namespace vn

#endif
