#ifndef VN_EVENT_KEYBOARD_H
#define VN_EVENT_KEYBOARD_H

#include "vantrel/core/Event.h"
#include "vantrel/input/Key.h"

namespace vn {

/// The type of EventKeyboard.
inline const std::string KEYBOARD_EVENT = "vn::keyboard";

/// A key went down, came up, is held or is repeated; the input manager sends
/// it to the objects registered for KEYBOARD_EVENT. A key that goes down is
/// reported as pressed and then, for the keys named up to KEY_0 but F11 and
/// F12, in the same and every later iteration while it stays down, as held.
/// With key repeat on (InputManager::setKeyRepeat), the system's repeats of a
/// held key come as repeated, never as pressed again.
class EventKeyboard : public Event {
public:
  /// Key and action KEY_UNDEFINED and KEYBOARD_ACTION_UNDEFINED until set.
  EventKeyboard();

  /// A `Key` value: every key has a name there. The keys named after KEY_0
  /// have the value of their KeyCode plus UNNAMED_KEY_OFFSET, and so has any
  /// key without a name.
  ///@{
  void setKey(int new_key);
  int getKey() const;
  ///@}

  /// A `KeyboardAction` value: pressed, released, held or repeated.
  ///@{
  void setKeyboardAction(int new_action);
  int getKeyboardAction() const;
  ///@}

private:
  int key;
  int keyboard_action;
};

} // namespace vn

#endif
