/*
 * Checks with real sleeps and the kernel's own timer slack that prompt wake-ups reach the calling
 * thread, and that a thread's registered step runs in that thread's sleeps alone.
 */
#include <gtest/gtest.h>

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

  // A null step ends the registration, so the lambda's reference to the local counter is not used
  // again.
  stepBeforeWaking(nullptr);
  sleepMilliseconds(10);
  EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace vn
