/*
 * Checks elapsed-time measurement on a simulated time source, then the platform's real hour clock,
 * sleep and timer period calls. A reading is the number of microseconds within the hour held in a
 * 32-bit int, so it turns negative partway through the hour, and differences must still come out
 * right. The tests on real time take the standard library's clock before and after the call and
 * hold the result against both.
 */
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/SimulatedTimeSource.h"
#include "vantrel/core/Clock.h"
#include "vantrel/platform/SystemClock.h"
#include "vantrel/core/TimeSource.h"

namespace vn {
namespace {

const int INT_MAX_READING = 2147483647;
const int HOUR_END_READING = static_cast<int>(3600000000U); // wraps, like the readings

// From 2147473647, 33000 microseconds run 23000 past the largest int, and the reading goes on at
// -2147460649; the difference must still be 33000. split() is read twice because it must not move
// the start, while delta() does: 7000 microseconds later it gives 7000, not the whole time since
// the start.
TEST(ClockTest, MeasuresAcrossTheThirtyTwoBitWrap) {
  struct Case {
    int start;
    int elapsed;
  };
  const std::vector<Case> cases = {
      {0, 33000},
      {INT_MAX_READING - 10000, 33000}, // minute 35 into minute 36: the reading turns negative
      {-5000, 10000},                   // negative readings up to the end of the hour
      {HOUR_END_READING - 1000, 500},   // the last millisecond of the hour
      {1000000, -2000000},              // a clock stepped backwards
  };
  for (const Case &test : cases) {
    test::SimulatedTimeSource time(test.start);
    Clock clock(time);
    time.advance(test.elapsed);
    EXPECT_EQ(clock.split(), test.elapsed) << "from " << test.start;
    EXPECT_EQ(clock.split(), test.elapsed) << "split keeps measuring from the same start";
    EXPECT_EQ(clock.delta(), test.elapsed);
    time.advance(7000);
    EXPECT_EQ(clock.delta(), 7000) << "delta restarts the measurement";
  }
}

/// Microseconds since the start of the UTC hour, from the standard library's clock.
std::int64_t microsecondsIntoTheHour() {
  std::int64_t since_epoch = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  return since_epoch % (std::int64_t{3600} * 1000 * 1000);
}

TEST(ClockTest, SystemReadingIsTheTimeWithinTheHour) {
  // The platform function and the system time source must both meet the same bounds.
  const std::vector<std::function<int()>> readers = {readHourMicroseconds,
                                                     [] { return TimeSource::system().now(); }};
  for (const auto &read : readers) {
    std::int64_t before = microsecondsIntoTheHour();
    std::uint32_t reading = static_cast<std::uint32_t>(read()); // undo the 32-bit wrap
    std::int64_t after = microsecondsIntoTheHour();
    if (after < before) {
      continue; // the hour turned meanwhile: nothing to compare
    }
    // Readings are cut to whole milliseconds, so the lower bound is cut as well: with before at
    // 1234567, a reading of 1234000 is right.
    EXPECT_GE(reading, before - before % 1000);
    EXPECT_LE(reading, after);
    EXPECT_EQ(reading % 1000, 0U) << "millisecond resolution";
  }
}

std::int64_t wallClockNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(ClockTest, SystemSleepLastsUpToTheNextMillisecondTick) {
  const std::int64_t nanoseconds_per_millisecond = 1000000;
  for (int milliseconds : {1, 4}) {
    std::int64_t before = wallClockNanoseconds();
    int reading_before = readHourMicroseconds();
    sleepMilliseconds(milliseconds);
    std::int64_t after = wallClockNanoseconds();
    int reading_after = readHourMicroseconds();
    // With before at 10.3 ms and a sleep of 1 ms, tick is 12 ms, so ending at 11.3 ms is too
    // early. With before at exactly 10 ms, ending at 11 ms is allowed, which is why the stricter
    // check leaves that case out.
    std::int64_t tick =
        (before / nanoseconds_per_millisecond + milliseconds + 1) * nanoseconds_per_millisecond;
    EXPECT_GE(after, tick - nanoseconds_per_millisecond) << milliseconds << " ms at least";
    if (before % nanoseconds_per_millisecond != 0) {
      EXPECT_GE(after, tick) << "a sleep of " << milliseconds << " ms ends on a tick";
    }
    if (reading_after >= reading_before) { // not across the top of the hour
      EXPECT_GE(reading_after - reading_before, milliseconds * 1000);
    }
  }
}

TEST(ClockTest, TimerPeriodRequestsAreGranted) {
  EXPECT_EQ(beginTimerPeriod(1), 0);
  EXPECT_EQ(endTimerPeriod(1), 0);
}

} // namespace
} // namespace vn
