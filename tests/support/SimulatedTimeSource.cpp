#include "support/SimulatedTimeSource.h"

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

void SimulatedTimeSource::sleepBeforeShowing(int milliseconds) {
  sleepFor(milliseconds, true);
}

void SimulatedTimeSource::sleepFor(int milliseconds, bool before_showing) {
  sleeps.push_back({now(), milliseconds, before_showing});
  advance(milliseconds * MICROSECONDS_PER_MILLISECOND + next_oversleep);
  next_oversleep = 0;
}

void SimulatedTimeSource::advance(int microseconds) {
  time += static_cast<std::uint32_t>(microseconds);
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
