/*
 * Keeps timers in a vector in the order they were started and fires those whose step has come.
 * Both start calls go through add, which drops a namesake and appends under a fresh serial. The
 * owner calls fireDue with the current step; it picks serials first and hands each timer still due
 * to fire, which updates the list before running outside code.
 */
#include "vantrel/world/TimerList.h"

#include <algorithm>
#include <utility>

#include "vantrel/world/EventTimer.h"
#include "vantrel/world/Object.h"

namespace vn {

namespace {

// Whether `timer` is the one called `name` of `object`.
auto named(const Object *object, const std::string &name) {
  // The lambda holds `name` by reference, so it must not outlive the caller's string. A timer
  // without a name equals no string and is never matched.
  return
      [object, &name](const auto &timer) { return timer.object == object && timer.name == name; };
}

} // namespace

void TimerList::start(Object *object, const std::string &name, int steps, bool repeat,
                      std::int64_t now) {
  // Started at step 10 with 3 steps, the timer is due at 13. The serial 0 is a placeholder that
  // add overwrites.
  add(Timer{object, name, Callback(), steps, repeat, false, now + steps, 0});
}

void TimerList::startCallback(Object *object, std::optional<std::string> name, int steps,
                              Callback callback, std::int64_t now) {
  add(Timer{object, std::move(name), std::move(callback), steps, false, false, now + steps, 0});
}

void TimerList::add(Timer timer) {
  if (timer.name) {
    stop(timer.object, *timer.name);
  }
  // Serials are not reused, so a timer restarted under its old name is a different one to fireDue,
  // and it moves to the end of the firing order.
  timer.serial = next_serial++;
  timers.push_back(std::move(timer));
}

TimerList::Timers::iterator TimerList::find(const Object *object, const std::string &name) {
  return std::find_if(timers.begin(), timers.end(), named(object, name));
}

TimerList::Timers::const_iterator TimerList::find(const Object *object,
                                                  const std::string &name) const {
  return std::find_if(timers.begin(), timers.end(), named(object, name));
}

TimerList::Timers::iterator TimerList::find(long serial) {
  return std::find_if(timers.begin(), timers.end(),
                      [serial](const Timer &timer) { return timer.serial == serial; });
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

void TimerList::setPaused(Timer &timer, bool paused, std::int64_t now) {
  if (timer.paused != paused) {
    timer.paused = paused;
    // Due at 13 and paused at 10, `due` becomes 3; resumed at 20, it becomes 23. The check above
    // keeps a second pause from subtracting again.
    timer.due += paused ? -now : now;
  }
}

bool TimerList::setPaused(const Object *object, const std::string &name, bool paused,
                          std::int64_t now) {
  const auto found = find(object, name);
  if (found == timers.end()) {
    return false;
  }
  setPaused(*found, paused, now);
  return true;
}

void TimerList::setAllPaused(const Object *object, bool paused, std::int64_t now) {
  for (Timer &timer : timers) {
    if (timer.object == object) {
      setPaused(timer, paused, now);
    }
  }
}

std::optional<std::int64_t> TimerList::stepsLeft(const Object *object, const std::string &name,
                                                 std::int64_t now) const {
  const auto found = find(object, name);
  if (found == timers.end()) {
    return std::nullopt;
  }
  return found->paused ? found->due : found->due - now;
}

bool TimerList::isPaused(const Object *object, const std::string &name) const {
  const auto found = find(object, name);
  return found != timers.end() && found->paused;
}

bool TimerList::isDue(const Timer &timer, std::int64_t now) {
  // While paused, `due` is a count and cannot be compared with a step number.
  return !timer.paused && timer.due <= now;
}

void TimerList::fireDue(std::int64_t now) {
  // Handlers change the list, so the timers that are due are picked first
  // and each is looked up again by its serial before it fires.
  std::vector<long> due;
  // Timers started by a handler are not in this snapshot, so even one of 0 steps waits for the
  // next call.
  for (const Timer &timer : timers) {
    if (isDue(timer, now)) {
      due.push_back(timer.serial);
    }
  }
  for (long serial : due) {
    const auto timer = find(serial);
    if (timer != timers.end() && isDue(*timer, now)) {
      fire(timer, now);
    }
  }
}

void TimerList::fire(Timers::iterator timer, std::int64_t now) {
  Object *object = timer->object;
  if (timer->callback) {
    // Taken out of the list first: the callback may start timers, which moves
    // the list, or stop its object's, which would destroy it while it runs.
    const Callback callback = std::move(timer->callback);
    timers.erase(timer);
    callback();
    return;
  }
  const EventTimer event(*timer->name);
  if (timer->repeat) {
    // Counted from `now`, not from the old due step: a timer of period 5 due at 13 but fired at 15
    // comes next at 20.
    timer->due = now + timer->period;
  } else {
    timers.erase(timer);
  }
  // Comes last and uses the saved pointer, because the erase or the handler's own changes can
  // invalidate the iterator.
  object->eventHandler(&event);
}

} // namespace vn
