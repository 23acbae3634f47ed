#ifndef VN_TEST_EVENT_RECORDER_H
#define VN_TEST_EVENT_RECORDER_H

#include <functional>
#include <string>
#include <vector>

#include "vantrel/world/Object.h"

namespace vn::test {

/// A game object that remembers every event it receives, and runs an optional
/// action on each after recording it.
class EventRecorder : public Object {
public:
  using Action = std::function<void(const Event *event)>;

  explicit EventRecorder(Action action = {});

  int eventHandler(const Event *event) override;

  /// The type of every event received, in order.
  std::vector<std::string> getTypes() const;

  /// The step count carried by every step event received, in order.
  std::vector<int> getSteps() const;

private:
  Action action;
  std::vector<std::string> types;
  std::vector<int> steps;
};

} // namespace vn::test

#endif
