/*
 * Counts down named timers per object and sends each one that runs out to its object's event
 * handler. Serials identify timers across handler calls, which may change the vector and
 * invalidate iterators.
 */
#include "vantrel/world/TimerList.h"

#include <algorithm>

#include "vantrel/world/EventTimer.h"
#include "vantrel/world/Object.h"

namespace vn {

void TimerList::start(Object *object, const std::string &name, int steps, bool repeat) {
  // Replacing any earlier timer keeps one per object and name. The new serial means a due entry
  // for the old one finds nothing.
  stop(object, name);
  timers.push_back(Timer{object, name, steps, steps, repeat, next_serial++});
}

std::vector<TimerList::Timer>::iterator TimerList::find(const Object *object,
                                                       const std::string &name) {
  return std::find_if(timers.begin(), timers.end(), [&](const Timer &timer) {
    return timer.object == object && timer.name == name;
  });
}

bool TimerList::stop(const Object *object, const std::string &name) {
  const auto found = find(object, name);
  if (found == timers.end()) {
    return false;
  }
  timers.erase(found);
  return true;
}

void TimerList::stopAll(const Object *object) {
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [object](const Timer &timer) { return timer.object == object; }),
               timers.end());
}

std::vector<TimerList::Timer>::iterator TimerList::find(long serial) {
  return std::find_if(timers.begin(), timers.end(),
                      [serial](const Timer &timer) { return timer.serial == serial; });
}

void TimerList::countDown() {
  // Handlers change the list, so the timers that run out are picked first
  // and each is looked up again by its serial before it fires.
  std::vector<long> due;
  for (Timer &timer : timers) {
    // A timer started with 3 steps runs out on the third call.
    if (--timer.remaining == 0) {
      due.push_back(timer.serial);
    }
  }
  for (long serial : due) {
    const auto timer = find(serial);
    if (timer != timers.end()) {
      fire(timer);
    }
  }
}

void TimerList::fire(std::vector<Timer>::iterator timer) {
  Object *object = timer->object;
  const EventTimer event(timer->name);
  // Rearming or erasing comes before the handler, so a repeating timer stopped by its own handler
  // stays stopped. The iterator is not used after the erase.
  if (timer->repeat) {
    timer->remaining = timer->period;
  } else {
    timers.erase(timer);
  }
  object->eventHandler(&event);
}

} // namespace vn
