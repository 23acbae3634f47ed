/*
 * Stores a timer's name, moved in at construction, with no setter to change it.
 */
#include "vantrel/world/EventTimer.h"

#include <utility>

namespace vn {

EventTimer::EventTimer(std::string new_name) : name(std::move(new_name)) {
  setType(TIMER_EVENT);
}

std::string EventTimer::getName() const {
  return name;
}

} // namespace vn
