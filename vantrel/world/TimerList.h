#ifndef VN_TIMER_LIST_H
#define VN_TIMER_LIST_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vn {

class Object;

/// The objects' timers, counted in steps: each timer of an object fires in a
/// given step, once or again and again, by sending the object an EventTimer
/// or by calling a function. Every call that depends on time is told the
/// number of the current step, `now`.
class TimerList {
public:
  /// What a callback timer calls.
  using Callback = std::function<void()>;

  /// Starts the timer `name` of `object`, replacing one of the same name: it
  /// sends an EventTimer `steps` steps after `now`, and with `repeat` again
  /// every `steps` steps.
  void start(Object *object, const std::string &name, int steps, bool repeat, std::int64_t now);

  /// Starts a timer of `object` that calls `callback` once, `steps` steps
  /// after `now`. With a name it replaces a timer of that name; without one
  /// it replaces none and is reached only through the calls for all of the
  /// object's timers.
  void startCallback(Object *object, std::optional<std::string> name, int steps, Callback callback,
                     std::int64_t now);

  /// Stops the timer `name` of `object`; false when it was not running.
  bool stop(const Object *object, const std::string &name);

  /// Stops every timer of `object`, named or not.
  void stopAll(const Object *object);

  /// Pauses or resumes the timer `name` of `object`, which keeps the steps it
  /// has left while paused; false when there is no such timer. Pausing a
  /// paused timer, or resuming a running one, changes nothing.
  bool setPaused(const Object *object, const std::string &name, bool paused, std::int64_t now);

  /// Pauses or resumes every timer of `object`, named or not.
  void setAllPaused(const Object *object, bool paused, std::int64_t now);

  /// The steps after `now` in which the timer `name` of `object` fires, once
  /// it runs; nothing when there is no such timer.
  std::optional<std::int64_t> stepsLeft(const Object *object, const std::string &name,
                                        std::int64_t now) const;

  /// Whether the timer `name` of `object` is paused; false when there is none.
  bool isPaused(const Object *object, const std::string &name) const;

  /// Fires, in the order they were started, the running timers due in step
  /// `now`. A handler or a callback may start, pause and stop timers and
  /// delete objects; a timer stopped or paused before its turn does nothing,
  /// and the timers of a deleted object are gone with it.
  void fireDue(std::int64_t now);

private:
  struct Timer {
    Object *object;
    std::optional<std::string> name;
    /// Empty for a timer that sends an EventTimer.
    Callback callback;
    int period;
    bool repeat;
    bool paused;
    /// The step it fires in while it runs; the steps it has left while paused.
    std::int64_t due;
    long serial;
  };

  using Timers = std::vector<Timer>;

  void add(Timer timer);
  Timers::iterator find(const Object *object, const std::string &name);
  Timers::const_iterator find(const Object *object, const std::string &name) const;
  Timers::iterator find(long serial);
  static void setPaused(Timer &timer, bool paused, std::int64_t now);
  static bool isDue(const Timer &timer, std::int64_t now);
  void fire(Timers::iterator timer, std::int64_t now);

  Timers timers;
  long next_serial = 0;
};

} // namespace vn

#endif
