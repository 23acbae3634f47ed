#include "vantrel/platform/SystemClock.h"

#include <cmath>
#include <cstdint>

#include <emscripten.h>

#include "vantrel/platform/web/PageTurn.h"

namespace vn {

namespace {
const double MILLISECONDS_PER_HOUR = 3600000;
const double MICROSECONDS_PER_MILLISECOND = 1000;
// The browser rounds a timeout of 32 ms or more up to its next 10 ms; shorter
// steps reach the deadline within a millisecond or so.
const int LONGEST_SLEEP_STEP = 30;

EM_JS(double, wallClockMilliseconds, (), { return Date.now(); });
} // namespace

int readHourMicroseconds() {
  const double into_hour = std::fmod(wallClockMilliseconds(), MILLISECONDS_PER_HOUR);
  // Unsigned arithmetic wraps at 32 bits as on the desktop.
  return static_cast<int>(static_cast<std::uint32_t>(into_hour * MICROSECONDS_PER_MILLISECOND));
}

void sleepMilliseconds(int milliseconds) {
  if (milliseconds <= 0) {
    return;
  }
  // Wake on a millisecond tick of the clock that readHourMicroseconds reads.
  const double deadline = std::ceil(wallClockMilliseconds() + milliseconds);
  for (double left = milliseconds; left > 0; left = deadline - wallClockMilliseconds()) {
    givePageTurn(static_cast<int>(std::ceil(std::fmin(left, LONGEST_SLEEP_STEP))));
  }
}

bool sleepBeforeShowingMilliseconds(int milliseconds) {
  if (givePageTurnUntilRefresh(milliseconds)) {
    return true;
  }
  sleepMilliseconds(milliseconds);
  return false;
}

// A page has no timer resolution to ask for.
int beginTimerPeriod(int) {
  return 0;
}

int endTimerPeriod(int) {
  return 0;
}

} // namespace vn
