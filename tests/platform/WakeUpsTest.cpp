/*
 * Checks sleeping against the real clock and the system's timers: the thread's timer slack, a step
 * done during its own thread's sleeps, and a sleep that ends on a whole millisecond.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include <sys/prctl.h>

#include "vantrel/platform/SystemClock.h"
#include "vantrel/platform/desktop/WakeUps.h"

namespace vn {
namespace {

TEST(WakeUps, PromptOnesTakeTheThreadsTimerSlackToOneNanosecond) {
  askForPromptWakeUps();
  EXPECT_EQ(prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL), 1);
}

TEST(WakeUps, ASleepDoesItsThreadsStepWhenItLastsLongEnough) {
  int steps = 0;
  stepBeforeWaking([&steps] { steps++; });

  sleepMilliseconds(10);
  EXPECT_EQ(steps, 1);
  // Due within the step's 3 ms: no time for it.
  sleepMilliseconds(2);
  EXPECT_EQ(steps, 1);
  std::thread([] { sleepMilliseconds(10); }).join();
  EXPECT_EQ(steps, 1) << "another thread's sleep did this thread's step";

  // Null takes the step away; left in place, it would refer to a local variable that is gone after
  // this test.
  stepBeforeWaking(nullptr);
  sleepMilliseconds(10);
  EXPECT_EQ(steps, 1);
}

TEST(WakeUps, ASleepBeforeShowingEndsOnATickEvenForNoMilliseconds) {
  const auto nanoseconds = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const std::int64_t millisecond = 1000000;
  // The second zero starts soon after a tick and must still wait for the next one.
  for (int milliseconds : {0, 0, 2}) {
    const std::int64_t before = nanoseconds();
    EXPECT_FALSE(sleepBeforeShowingMilliseconds(milliseconds)) << "no display beat";
    const std::int64_t after = nanoseconds();
    // The tick the readings of readHourMicroseconds() show next after the asked time.
    const std::int64_t tick = (before / millisecond + milliseconds + 1) * millisecond;
    // From 5,300,000 ns, a sleep of 2 ms may end no earlier than (5 + 2 + 1) ms = 8,000,000 ns.
    EXPECT_GE(after, tick) << milliseconds << " ms";
  }
}

} // namespace
} // namespace vn
