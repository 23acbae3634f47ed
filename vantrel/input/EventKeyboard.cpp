/*
 * A keyboard event holding a key and an action as plain ints, stored as given without a range
 * check; a receiver compares them with Key and KeyboardAction values.
 */
#include "vantrel/input/EventKeyboard.h"

namespace vn {

EventKeyboard::EventKeyboard() : key(KEY_UNDEFINED), keyboard_action(KEYBOARD_ACTION_UNDEFINED) {
  setType(KEYBOARD_EVENT);
}

void EventKeyboard::setKey(int new_key) {
  key = new_key;
}

int EventKeyboard::getKey() const {
  return key;
}

void EventKeyboard::setKeyboardAction(int new_action) {
  keyboard_action = new_action;
}

int EventKeyboard::getKeyboardAction() const {
  return keyboard_action;
}

} // namespace vn
