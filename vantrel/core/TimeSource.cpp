/*
 * Falls back to a plain sleep for sources without a display beat; builds the system source on
 * first use.
 */
#include "vantrel/core/TimeSource.h"

#include "vantrel/core/SystemTimeSource.h"

namespace vn {

TimeSource::~TimeSource() = default;

bool TimeSource::sleepBeforeShowing(int milliseconds) {
  sleep(milliseconds);
  return false;
}

TimeSource &TimeSource::system() {
  static SystemTimeSource system_source;
  return system_source;
}

} // namespace vn
