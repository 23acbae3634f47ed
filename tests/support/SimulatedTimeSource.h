#ifndef VN_TEST_SIMULATED_TIME_SOURCE_H
#define VN_TEST_SIMULATED_TIME_SOURCE_H

#include <cstdint>
#include <vector>

#include "vantrel/core/TimeSource.h"

namespace vn::test {

/// A clock that moves only when told: sleeps are recorded and advance it by
/// what was asked (plus a scripted oversleep), and a test advances it to stand
/// for work done. Readings wrap at 32 bits like the real ones.
class SimulatedTimeSource : public TimeSource {
public:
  /// A sleep as it was asked for.
  struct Sleep {
    int start;        ///< the reading when it began
    int milliseconds; ///< as asked
    bool before_showing;
  };

  explicit SimulatedTimeSource(int start_time = 0);

  int now() const override;
  void sleep(int milliseconds) override;
  /// Ends on the showing beat, when there is one, and says so.
  bool sleepBeforeShowing(int milliseconds) override;

  /// Moves the time on by `microseconds`, or back when negative.
  void advance(int microseconds);

  /// The next sleep lasts `microseconds` longer than asked (shorter when negative).
  void setNextOversleep(int microseconds);

  /// From now on a sleep before showing ends, as a page's does, on the beat
  /// of `period` microseconds (counted from time 0) nearest to its end, and
  /// one of 0 ms on the next beat; 0 stops the beat.
  void setShowingBeat(int period);

  /// Every sleep asked for, in milliseconds, in order.
  std::vector<int> getSleeps() const;

  /// Every sleep asked for, with when it began and of which kind, in order.
  std::vector<Sleep> getSleepRecords() const;

private:
  void sleepFor(int milliseconds, bool before_showing);

  std::uint32_t time;
  int next_oversleep;
  int showing_beat = 0;
  std::vector<Sleep> sleeps;
};

} // namespace vn::test

#endif
