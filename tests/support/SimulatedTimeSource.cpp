/*
 * Keeps a clock in microseconds that moves only when told to, so sleeping returns at once. Each
 * sleep is recorded with its starting time before the clock moves. Without a showing beat a sleep
 * lasts its length plus a pending oversleep; with one, the sleep before showing ends on a multiple
 * of the beat.
 */
#include "support/SimulatedTimeSource.h"

#include <algorithm>

namespace vn::test {

namespace {
const int MICROSECONDS_PER_MILLISECOND = 1000;
}

SimulatedTimeSource::SimulatedTimeSource(int start_time)
    : time(static_cast<std::uint32_t>(start_time)), next_oversleep(0) {}

int SimulatedTimeSource::now() const {
  return static_cast<int>(time);
}

void SimulatedTimeSource::sleep(int milliseconds) {
  sleepFor(milliseconds, false);
}

bool SimulatedTimeSource::sleepBeforeShowing(int milliseconds) {
  if (showing_beat == 0) {
    sleepFor(milliseconds, true);
    return false;
  }
  sleeps.push_back({now(), milliseconds, true});
  // The first beat after now that is no more than half a beat before the end.
  const std::int64_t start = time;
  // With a beat of 16667, a 33 ms sleep from 0 gives 24667, rounded up to 33334. The start + 1
  // makes time advance even for a zero sleep.
  const std::int64_t earliest = std::max<std::int64_t>(
      start + 1,
      start + std::int64_t{milliseconds} * MICROSECONDS_PER_MILLISECOND - showing_beat / 2);
  time = static_cast<std::uint32_t>((earliest + showing_beat - 1) / showing_beat * showing_beat);
  return true;
}

void SimulatedTimeSource::sleepFor(int milliseconds, bool before_showing) {
  sleeps.push_back({now(), milliseconds, before_showing});
  advance(milliseconds * MICROSECONDS_PER_MILLISECOND + next_oversleep);
  // An oversleep counts for one sleep only; sleeps that end on a beat leave it pending.
  next_oversleep = 0;
}

void SimulatedTimeSource::advance(int microseconds) {
  // Unsigned addition wraps round instead of overflowing.
  time += static_cast<std::uint32_t>(microseconds);
}

void SimulatedTimeSource::setShowingBeat(int period) {
  showing_beat = period;
}

void SimulatedTimeSource::setNextOversleep(int microseconds) {
  next_oversleep = microseconds;
}

std::vector<int> SimulatedTimeSource::getSleeps() const {
  std::vector<int> milliseconds;
  for (const Sleep &sleep : sleeps) {
    milliseconds.push_back(sleep.milliseconds);
  }
  return milliseconds;
}

std::vector<SimulatedTimeSource::Sleep> SimulatedTimeSource::getSleepRecords() const {
  return sleeps;
}

} // namespace vn::test
