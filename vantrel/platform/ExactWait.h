#ifndef VN_EXACT_WAIT_H
#define VN_EXACT_WAIT_H

#include <cstdint>
#include <functional>

namespace vn {

/// How much earlier than its deadline an exact wait on the desktop sleeps
/// to: more than most late wake-ups of a quiet machine once the thread asks
/// for prompt ones, and little processor time a frame.
const std::int64_t WAKE_LEAD_NANOSECONDS = 200000;

/// The least lead of an exact wait.
const std::int64_t SHORTEST_WAKE_LEAD_NANOSECONDS = 50000;

/// The lead of an exact wait whose deadline is `ahead` nanoseconds away: a
/// sixteenth of that, from SHORTEST_WAKE_LEAD_NANOSECONDS up to
/// WAKE_LEAD_NANOSECONDS. A sleep of a millisecond or so keeps its core
/// awake and wakes a few tens of microseconds late, where one of tens of
/// milliseconds may wake 0.2 ms late: the whole lead would be read away.
std::int64_t wakeLeadFor(std::int64_t ahead);

/// Reads a clock in nanoseconds.
using NanosecondReader = std::function<std::int64_t()>;

/// Sleeps until a time, in nanoseconds, on the clock a NanosecondReader reads.
using NanosecondSleeper = std::function<void(std::int64_t)>;

/// Something to do once shortly before an exact wait's deadline.
struct StepBeforeDeadline {
  /// How many nanoseconds before the deadline: more than the wait's lead.
  std::int64_t ahead = 0;
  /// What to do then; none when empty.
  std::function<void()> action;
};

/// Waits until `deadline` on the clock that `now` reads, and returns as soon
/// as it has come: sleeps through `sleep_until` to `lead` nanoseconds before
/// it, then reads the clock until the deadline. A system sleep now and then
/// wakes up late; a wake-up later by less than the lead costs nothing, and
/// only the lead's last stretch keeps the processor busy. Returns at once for
/// a deadline already past.
///
/// A wait that begins before `step`'s time, and has an action, first sleeps
/// to that time and does it; the deadline stays as it was, however long the
/// action takes.
void waitExactlyUntil(std::int64_t deadline, std::int64_t lead, const NanosecondReader &now,
                      const NanosecondSleeper &sleep_until,
                      const StepBeforeDeadline &step = StepBeforeDeadline());

} // namespace vn

#endif
