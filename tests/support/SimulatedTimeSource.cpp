/*
 * Replaces real waiting with arithmetic on a counter that sleeping and advancing both move.
 */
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
  sleeps.push_back(milliseconds);
  // With an oversleep of 200, sleep(5) moves the time by 5200; the oversleep is then cleared, so
  // it counts once.
  advance(milliseconds * MICROSECONDS_PER_MILLISECOND + next_oversleep);
  next_oversleep = 0;
}

void SimulatedTimeSource::advance(int microseconds) {
  // Unsigned addition wraps, so a converted negative step moves back.
  time += static_cast<std::uint32_t>(microseconds);
}

void SimulatedTimeSource::setNextOversleep(int microseconds) {
  next_oversleep = microseconds;
}

std::vector<int> SimulatedTimeSource::getSleeps() const {
  return sleeps;
}

} // namespace vn::test
