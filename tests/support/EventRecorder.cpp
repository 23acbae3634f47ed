/*
 * Logs incoming events in arrival order, then hands each to the optional action, which therefore
 * already finds it recorded.
 */
#include "support/EventRecorder.h"

#include <utility>

#include "vantrel/core/EventStep.h"

namespace vn::test {

EventRecorder::EventRecorder(Action action) : action(std::move(action)) {}

int EventRecorder::eventHandler(const Event *event) {
  types.push_back(event->getType());
  if (event->getType() == STEP_EVENT) {
    steps.push_back(static_cast<const EventStep *>(event)->getStepCount());
  }
  // Calling an empty std::function would throw, so no action means no call.
  if (action) {
    action(event);
  }
  return 1;
}

std::vector<std::string> EventRecorder::getTypes() const {
  return types;
}

std::vector<int> EventRecorder::getSteps() const {
  return steps;
}

} // namespace vn::test
