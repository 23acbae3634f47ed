#ifndef VN_EVENT_KEYBOARD_H
#define VN_EVENT_KEYBOARD_H

#include "vantrel/core/Event.h"
#include "vantrel/input/Key.h"

namespace vn {

inline const std::string KEYBOARD_EVENT = "vn::keyboard";

class EventKeyboard : public Event {
public:
  EventKeyboard();

  /// A `Key` value, or an SFML code plus 97 for keys without a name.
  void setKey(int new_key);
  int getKey() const;
  void setKeyboardAction(int new_action);
  int getKeyboardAction() const;

private:
  int key;
  int keyboard_action;
};

} // namespace vn

#endif
