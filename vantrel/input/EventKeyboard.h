#ifndef VN_EVENT_KEYBOARD_H
#define VN_EVENT_KEYBOARD_H

#include "vantrel/core/Event.h"
#include "vantrel/input/Key.h"

namespace vn {

/// The type of EventKeyboard.
inline const std::string KEYBOARD_EVENT = "vn::keyboard";

/// A key went down, came up or is held; the input manager sends it to the
/// objects registered for KEYBOARD_EVENT. A key that goes down is reported as
/// pressed and then, in the same and every later iteration while it stays
/// down, as held.
class EventKeyboard : public Event {
public:
  /// Key and action KEY_UNDEFINED and KEYBOARD_ACTION_UNDEFINED until set.
  EventKeyboard();

  /// A `Key` value, or an SFML code plus 97 for keys without a name.
  ///@{
  void setKey(int new_key);
  int getKey() const;
  ///@}

  /// A `KeyboardAction` value: pressed, released or held.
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
