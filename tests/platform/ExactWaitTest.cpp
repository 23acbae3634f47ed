/*
 * Checks a wait that sleeps until shortly before a deadline and then reads the clock until the
 * deadline has come. A simulated clock stands in for time and sleep: it moves by a fixed amount at
 * each reading and jumps at each sleep, so the results are exact and do not depend on the
 * machine's load. Rows of cases give the start, the expected sleeps and the latest end. A second
 * group adds a step to be done ahead of the deadline, and the last test checks how the lead is
 * derived from the length of the wait.
 */
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vantrel/platform/ExactWait.h"

namespace vn {
namespace {

// Times are in nanoseconds: the deadline lies at 10 ms and the lead is 0.5 ms, so a plain wait
// should sleep until 9,500,000.
const std::int64_t DEADLINE = 10000000;
const std::int64_t LEAD = 500000;
/// How far the clock moves on each reading, as the waiting loop's own work.
const std::int64_t READING_STEP = 1000;

/// A clock that moves on by READING_STEP at every reading; a sleep moves it to
/// the time asked plus the wake-up's lateness.
class SteppingClock {
public:
  SteppingClock(std::int64_t start, std::int64_t lateness) : time(start), lateness(lateness) {}

  std::int64_t read() {
    // The clock moves before it answers, so a clock started at 0 first reads 1,000. A loop that
    // reads it therefore comes to an end.
    time += READING_STEP;
    return time;
  }

  void sleepUntil(std::int64_t wake) {
    sleeps.push_back(wake);
    // The time is set, not added to: a sleep asked for a time already past would turn the clock
    // back, and the recorded list of sleeps would show it.
    time = wake + lateness;
  }

  std::int64_t time;
  std::int64_t lateness;
  std::vector<std::int64_t> sleeps;
};

struct WaitCase {
  const char *name;
  std::int64_t start;
  std::int64_t lateness; ///< of the sleep's wake-up
  std::vector<std::int64_t> sleeps;
  std::int64_t latest_end; ///< the wait ends at the deadline or a reading after
};

// Googletest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const WaitCase &test, std::ostream *out) {
  *out << test.name;
}

// In the second row the sleep ends at 9,500,000 + 499,000 = 9,999,000, and one reading reaches the
// deadline. In the third it ends at 11,000,000, so a single reading, 11,001,000, must be enough.
// The fourth starts at 9,750,000, already past the wake-up time, and expects no sleep.
const std::vector<WaitCase> WAIT_CASES = {
    {"PromptWakeUpReadsTheClockUpToTheDeadline", 0, 0, {DEADLINE - LEAD}, DEADLINE + READING_STEP},
    {"WakeUpLateByLessThanTheLeadStillEndsOnTheDeadline",
     0,
     LEAD - READING_STEP,
     {DEADLINE - LEAD},
     DEADLINE + READING_STEP},
    {"WakeUpLaterThanTheLeadReturnsAtOnce",
     0,
     LEAD * 3,
     {DEADLINE - LEAD},
     DEADLINE + LEAD * 2 + READING_STEP},
    {"DeadlineWithinTheLeadIsWaitedWithoutSleeping",
     DEADLINE - LEAD / 2,
     0,
     {},
     DEADLINE + READING_STEP},
    {"DeadlinePastReturnsAtOnce", DEADLINE * 2, 0, {}, DEADLINE * 2 + READING_STEP * 2},
};

class ExactWaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(ExactWaitTest, SleepsToTheLeadThenWaitsForTheDeadline) {
  const WaitCase &test = GetParam();
  SteppingClock clock(test.start, test.lateness);

  waitExactlyUntil(
      DEADLINE, LEAD, [&clock] { return clock.read(); },
      [&clock](std::int64_t wake) { clock.sleepUntil(wake); });

  EXPECT_EQ(clock.sleeps, test.sleeps);
  EXPECT_GE(clock.time, DEADLINE) << "never before the deadline";
  EXPECT_LE(clock.time, test.latest_end) << "no reading more than needed";
}

INSTANTIATE_TEST_SUITE_P(Rows, ExactWaitTest, testing::ValuesIn(WAIT_CASES),
                         [](const testing::TestParamInfo<WaitCase> &info) {
                           return std::string(info.param.name);
                         });

// The step is due 3,000,000 ns ahead, at 7,000,000, well before the sleep's usual end at
// 9,500,000.
const std::int64_t STEP_AHEAD = LEAD * 6;

/// A wait with a step that takes `cost` nanoseconds; what the clock read when
/// the step began, or -1 if it never did.
struct SteppedWait {
  const char *name;
  std::int64_t start;
  std::int64_t cost;
  std::vector<std::int64_t> sleeps;
  std::int64_t step_time;
};

void PrintTo(const SteppedWait &test, std::ostream *out) {
  *out << test.name;
}

class StepBeforeDeadlineTest : public testing::TestWithParam<SteppedWait> {};

TEST_P(StepBeforeDeadlineTest, DoesItsStepWhenThereIsTimeAndStillEndsOnTheDeadline) {
  const SteppedWait &test = GetParam();
  SteppingClock clock(test.start, 0);
  // No row starts below zero, so -1 cannot be a time of the clock and marks a step that was not
  // done.
  std::int64_t step_time = -1;
  const StepBeforeDeadline step{STEP_AHEAD, [&clock, &step_time, &test] {
                                  // The field is read directly because read() would move the
                                  // clock. The rows expect exactly 7,000,000, so even one reading
                                  // between the wake-up and the step would fail them.
                                  step_time = clock.time;
                                  clock.time += test.cost;
                                }};

  waitExactlyUntil(
      DEADLINE, LEAD, [&clock] { return clock.read(); },
      [&clock](std::int64_t wake) { clock.sleepUntil(wake); }, step);

  EXPECT_EQ(step_time, test.step_time);
  EXPECT_EQ(clock.sleeps, test.sleeps);
  EXPECT_GE(clock.time, DEADLINE);
  // A step may outlast the deadline: begun at 7,000,000 and costing 6,000,000, it ends at
  // 13,000,000, and the wait may add two readings at most.
  EXPECT_LE(clock.time, std::max(DEADLINE, test.step_time + test.cost) + READING_STEP * 2);
}

// In the third row the step ends at 7,000,000 + 2,750,000 = 9,750,000, inside the lead, so no
// second sleep is expected.
INSTANTIATE_TEST_SUITE_P(
    Rows, StepBeforeDeadlineTest,
    testing::Values(SteppedWait{"EarlyEnoughDoesTheStepThenSleepsToTheLead",
                                0,
                                READING_STEP,
                                {DEADLINE - STEP_AHEAD, DEADLINE - LEAD},
                                DEADLINE - STEP_AHEAD},
                    SteppedWait{"BegunAfterTheStepsTimeSkipsIt",
                                DEADLINE - STEP_AHEAD / 2,
                                READING_STEP,
                                {DEADLINE - LEAD},
                                -1},
                    SteppedWait{"StepRunningIntoTheLeadKeepsTheDeadlineWithoutSleeping",
                                0,
                                STEP_AHEAD - LEAD / 2,
                                {DEADLINE - STEP_AHEAD},
                                DEADLINE - STEP_AHEAD},
                    SteppedWait{"StepRunningPastTheDeadlineReturnsAtOnce",
                                0,
                                STEP_AHEAD * 2,
                                {DEADLINE - STEP_AHEAD},
                                DEADLINE - STEP_AHEAD}),
    [](const testing::TestParamInfo<SteppedWait> &info) { return std::string(info.param.name); });

// A sixteenth of the wait, within its bounds: a wait of a millisecond wakes
// a few tens of microseconds late, one of tens of milliseconds up to 0.2 ms.
TEST(WakeLead, IsASixteenthOfTheWaitWithinItsBounds) {
  // 1,600,000 / 16 = 100,000 lies between the bounds and is kept; 33,000,000 / 16 = 2,062,500 is
  // cut to the upper bound. A deadline already past gets the shortest lead, not a negative one.
  const std::int64_t cases[][2] = {{0, SHORTEST_WAKE_LEAD_NANOSECONDS},
                                   {800000, SHORTEST_WAKE_LEAD_NANOSECONDS},
                                   {1600000, 100000},
                                   {3200000, WAKE_LEAD_NANOSECONDS},
                                   {33000000, WAKE_LEAD_NANOSECONDS},
                                   {-1000000, SHORTEST_WAKE_LEAD_NANOSECONDS}};
  for (const auto &[ahead, lead] : cases) {
    EXPECT_EQ(wakeLeadFor(ahead), lead) << ahead << " ns ahead";
  }
}

} // namespace
} // namespace vn
