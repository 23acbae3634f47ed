/*
 * Sleeps through most of a wait, then spins on the clock for the rest.
 */
#include "vantrel/platform/ExactWait.h"

#include <algorithm>

namespace vn {

namespace {
const std::int64_t LEAD_PARTS_OF_A_WAIT = 16;
} // namespace

std::int64_t wakeLeadFor(std::int64_t ahead) {
  // 1,600,000 ahead gives 100,000; 16,000,000 would give 1,000,000 and is cut to 200,000.
  return std::clamp(ahead / LEAD_PARTS_OF_A_WAIT, SHORTEST_WAKE_LEAD_NANOSECONDS,
                    WAKE_LEAD_NANOSECONDS);
}

void waitExactlyUntil(std::int64_t deadline, std::int64_t lead, const NanosecondReader &now,
                      const NanosecondSleeper &sleep_until, const StepBeforeDeadline &step) {
  const std::int64_t step_time = deadline - step.ahead;
  if (step.action && now() < step_time) {
    sleep_until(step_time);
    step.action();
  }
  const std::int64_t wake = deadline - lead;
  // The clock is read again because the action may have run past the wake time.
  if (now() < wake) {
    sleep_until(wake);
  }
  while (now() < deadline) {
  }
}

} // namespace vn
