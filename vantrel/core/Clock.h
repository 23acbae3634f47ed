#ifndef VN_CLOCK_H
#define VN_CLOCK_H

#include "vantrel/core/TimeSource.h"

namespace vn {

/// Measures elapsed microseconds, at millisecond resolution, for the game loop.
class Clock {
public:
  /// Starts measuring now, reading `source`, which must outlive the clock.
  explicit Clock(const TimeSource &source = TimeSource::system());

  /// Microseconds since the last delta (or construction); restarts the
  /// measurement.
  int delta();

  /// Microseconds since the last delta (or construction); keeps the
  /// measurement going.
  int split() const;

private:
  const TimeSource *source;
  int previous_time;
};

} // namespace vn

#endif
