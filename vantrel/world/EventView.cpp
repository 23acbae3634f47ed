/*
 * Holds a tag, a value and the choice between adding and replacing: value 5 on an old 10 gives 15
 * with delta true and 5 with delta false.
 */
#include "vantrel/world/EventView.h"

#include <utility>

namespace vn {

// Delegates so that the type is set in one place.
EventView::EventView() : EventView("", 0, false) {}

EventView::EventView(std::string tag, int value, bool delta)
    : tag(std::move(tag)), value(value), delta(delta) {
  setType(VIEW_EVENT);
}

void EventView::setTag(std::string new_tag) {
  tag = std::move(new_tag);
}

std::string EventView::getTag() const {
  return tag;
}

void EventView::setValue(int new_value) {
  value = new_value;
}

int EventView::getValue() const {
  return value;
}

void EventView::setDelta(bool new_delta) {
  delta = new_delta;
}

bool EventView::getDelta() const {
  return delta;
}

} // namespace vn
