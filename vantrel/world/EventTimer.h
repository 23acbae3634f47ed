#ifndef VN_EVENT_TIMER_H
#define VN_EVENT_TIMER_H

#include <string>

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventTimer.
inline const std::string TIMER_EVENT = "vn::timer";

/// Sent to an object when one of its timers (WorldManager::startTimer) runs
/// out. The world manager hands it straight to the object, so nobody
/// registers for it.
class EventTimer : public Event {
public:
  /// A timer event for the timer named `name`.
  explicit EventTimer(std::string name = "");

  /// The name the timer was started with.
  std::string getName() const;

private:
  std::string name;
};

} // namespace vn

#endif
