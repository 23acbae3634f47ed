#ifndef VN_EVENT_STEP_H
#define VN_EVENT_STEP_H

#include "vantrel/core/Event.h"

namespace vn {

inline const std::string STEP_EVENT = "vn::step";

/// Sent once per game-loop iteration.
class EventStep : public Event {
public:
  EventStep();
  explicit EventStep(int step_count);

  void setStepCount(int new_step_count);
  int getStepCount() const;

private:
  int step_count;
};

} // namespace vn

#endif
