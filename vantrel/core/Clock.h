#ifndef VN_CLOCK_H
#define VN_CLOCK_H

#include "vantrel/core/TimeSource.h"

namespace vn {

/// Measures elapsed microseconds for the game loop.
class Clock {
public:
  explicit Clock(const TimeSource &source = TimeSource::system());

  /// Time since the last delta (or construction); restarts the measurement.
  int delta();

  /// Time since the last delta (or construction); keeps the measurement going.
  int split() const;

private:
  const TimeSource *source;
  int previous_time;
};

} // namespace vn

#endif
