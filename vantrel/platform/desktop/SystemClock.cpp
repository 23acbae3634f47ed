#include "vantrel/platform/SystemClock.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <utility>

#include <sys/prctl.h>

#include "vantrel/platform/ExactWait.h"
#include "vantrel/platform/desktop/WakeUps.h"

namespace vn {

namespace {
const std::uint32_t MICROSECONDS_PER_MINUTE = 60000000;
const std::uint32_t MICROSECONDS_PER_SECOND = 1000000;
const std::uint32_t MICROSECONDS_PER_MILLISECOND = 1000;
const long NANOSECONDS_PER_MILLISECOND = 1000000;
const std::int64_t NANOSECONDS_PER_SECOND = 1000000000;

std::int64_t wallClockNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * NANOSECONDS_PER_SECOND + now.tv_nsec;
}

void sleepUntilWallClock(std::int64_t nanoseconds) {
  timespec wake{};
  wake.tv_sec = static_cast<time_t>(nanoseconds / NANOSECONDS_PER_SECOND);
  wake.tv_nsec = static_cast<long>(nanoseconds % NANOSECONDS_PER_SECOND);
  while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
  }
}

/// The least timer slack Linux takes: a nanosecond.
const unsigned long PROMPT_TIMER_SLACK_NANOSECONDS = 1;

thread_local StepBeforeDeadline step_before_waking{STEP_BEFORE_WAKING_NANOSECONDS, {}};

std::int64_t roundUpToMillisecond(std::int64_t nanoseconds) {
  return (nanoseconds + NANOSECONDS_PER_MILLISECOND - 1) / NANOSECONDS_PER_MILLISECOND *
         NANOSECONDS_PER_MILLISECOND;
}

// Wakes on a millisecond tick of the wall clock, as a 1 ms system timer does:
// the readings tick on the same clock, so every sleep measures as a whole
// number of milliseconds and the game loop's oversleep correction then makes
// each frame exactly its frame time. Waking exactly on the tick keeps the
// frames that the loop shows at the end of the sleep on a steady beat.
/// Sleeps to the first tick `milliseconds` or more from now; an `exact`
/// sleep reads the clock for its last stretch so as to go on on the tick
/// itself.
void sleepToTickAfter(int milliseconds, bool exact) {
  const std::int64_t start = wallClockNanoseconds();
  const std::int64_t deadline = roundUpToMillisecond(
      start + static_cast<std::int64_t>(milliseconds) * NANOSECONDS_PER_MILLISECOND);
  const std::int64_t lead = exact ? wakeLeadFor(deadline - start) : 0;
  askForPromptWakeUps();
  waitExactlyUntil(deadline, lead, wallClockNanoseconds, sleepUntilWallClock, step_before_waking);
}
} // namespace

int readHourMicroseconds() {
  timespec now{};
  std::tm utc{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || gmtime_r(&now.tv_sec, &utc) == nullptr) {
    return 0;
  }
  // Unsigned arithmetic wraps at 32 bits without overflow; from minute 36 on
  // the reading turns negative as an int, which differences absorb.
  std::uint32_t reading = static_cast<std::uint32_t>(utc.tm_min) * MICROSECONDS_PER_MINUTE +
                          static_cast<std::uint32_t>(utc.tm_sec) * MICROSECONDS_PER_SECOND +
                          static_cast<std::uint32_t>(now.tv_nsec / NANOSECONDS_PER_MILLISECOND) *
                              MICROSECONDS_PER_MILLISECOND;
  return static_cast<int>(reading);
}

// Only a frame's showing needs the tick itself: any other sleep ends as the
// system wakes the thread after it, a fraction of a millisecond later, and
// spends no processor time reading the clock.
void sleepMilliseconds(int milliseconds) {
  if (milliseconds > 0) {
    sleepToTickAfter(milliseconds, false);
  }
}

bool sleepBeforeShowingMilliseconds(int milliseconds) {
  // 0 too: what is left of a frame whose work ended less than a millisecond
  // before its deadline lasts to the tick.
  sleepToTickAfter(std::max(milliseconds, 0), true);
  return false;
}

void askForPromptWakeUps() {
  thread_local bool asked = false;
  if (!asked) {
    prctl(PR_SET_TIMERSLACK, PROMPT_TIMER_SLACK_NANOSECONDS, 0UL, 0UL, 0UL);
    asked = true;
  }
}

void stepBeforeWaking(std::function<void()> action) {
  step_before_waking.action = std::move(action);
}

// Linux sleeps already have sub-millisecond resolution; nothing to ask for.
int beginTimerPeriod(int) {
  return 0;
}

int endTimerPeriod(int) {
  return 0;
}

} // namespace vn
