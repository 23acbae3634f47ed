#ifndef VN_TIMER_LIST_H
#define VN_TIMER_LIST_H

#include <string>
#include <vector>

namespace vn {

class Object;

/// The objects' timers, counted in world updates: each named timer of an
/// object runs out after its number of updates, once or again and again.
class TimerList {
public:
  /// Starts the timer `name` of `object`, replacing one of the same name.
  void start(Object *object, const std::string &name, int steps, bool repeat);

  /// Stops the timer `name` of `object`; false when it was not running.
  bool stop(const Object *object, const std::string &name);

  /// Stops every timer of `object`.
  void stopAll(const Object *object);

  /// Counts one update down and sends an EventTimer for each timer that runs
  /// out, in the order they were started. A handler may start and stop timers
  /// and delete objects; a timer stopped before its turn sends nothing.
  void countDown();

private:
  struct Timer {
    Object *object;
    std::string name;
    int period;
    int remaining;
    bool repeat;
    long serial;
  };

  std::vector<Timer>::iterator find(const Object *object, const std::string &name);
  std::vector<Timer>::iterator find(long serial);
  void fire(std::vector<Timer>::iterator timer);

  std::vector<Timer> timers;
  long next_serial = 0;
};

} // namespace vn

#endif
