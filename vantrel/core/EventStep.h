#ifndef VN_EVENT_STEP_H
#define VN_EVENT_STEP_H

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventStep.
inline const std::string STEP_EVENT = "vn::step";

/// Sent once per game-loop iteration, after the input and before the world
/// moves, to the objects registered for STEP_EVENT.
class EventStep : public Event {
public:
  /// A step event carrying `step_count`, 0 by default.
  ///@{
  EventStep();
  explicit EventStep(int step_count);
  ///@}

  /// The game loop's step count when the event was made: the iterations
  /// completed in the current run.
  ///@{
  void setStepCount(int new_step_count);
  int getStepCount() const;
  ///@}

private:
  int step_count;
};

} // namespace vn

#endif
