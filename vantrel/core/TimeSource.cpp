#include "vantrel/core/TimeSource.h"

#include "vantrel/core/SystemTimeSource.h"

namespace vn {

TimeSource::~TimeSource() = default;

void TimeSource::sleepBeforeShowing(int milliseconds) {
  sleep(milliseconds);
}

TimeSource &TimeSource::system() {
  static SystemTimeSource system_source;
  return system_source;
}

} // namespace vn
