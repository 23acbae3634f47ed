/*
 * Forwards each call straight to the platform's clock and sleeps, holding no state, so one
 * instance can serve every caller.
 */
#include "vantrel/core/SystemTimeSource.h"

#include "vantrel/platform/SystemClock.h"

namespace vn {

int SystemTimeSource::now() const {
  return readHourMicroseconds();
}

void SystemTimeSource::sleep(int milliseconds) {
  sleepMilliseconds(milliseconds);
}

bool SystemTimeSource::sleepBeforeShowing(int milliseconds) {
  return sleepBeforeShowingMilliseconds(milliseconds);
}

} // namespace vn
