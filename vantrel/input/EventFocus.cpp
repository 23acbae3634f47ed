/*
 * A focus event whose state is set once, at construction; it has no setter.
 */
#include "vantrel/input/EventFocus.h"

namespace vn {

EventFocus::EventFocus(bool new_focused) : focused(new_focused) {
  setType(FOCUS_EVENT);
}

bool EventFocus::isFocused() const {
  return focused;
}

} // namespace vn
