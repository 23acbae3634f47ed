/*
 * Sets the type to STEP_EVENT in the constructor that both ways of making the event go through.
 */
#include "vantrel/core/EventStep.h"

namespace vn {

EventStep::EventStep() : EventStep(0) {}

EventStep::EventStep(int step_count) : step_count(step_count) {
  setType(STEP_EVENT);
}

void EventStep::setStepCount(int new_step_count) {
  step_count = new_step_count;
}

int EventStep::getStepCount() const {
  return step_count;
}

} // namespace vn
