/*
 * Keeps an event's type as a plain string, starting as UNDEFINED_EVENT until setType replaces it.
 */
#include "vantrel/core/Event.h"

#include <utility>

namespace vn {

Event::Event() : event_type(UNDEFINED_EVENT) {}

Event::~Event() = default;

void Event::setType(std::string new_type) {
  event_type = std::move(new_type);
}

std::string Event::getType() const {
  return event_type;
}

} // namespace vn
