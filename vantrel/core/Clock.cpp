#include "vantrel/core/Clock.h"

#include <cstdint>

namespace vn {

namespace {
// Readings wrap at 32 bits; the unsigned difference stays right across the
// wrap and avoids signed overflow.
int elapsed(int later, int earlier) {
  return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}
} // namespace

Clock::Clock(const TimeSource &source) : source(&source), previous_time(source.now()) {}

int Clock::delta() {
  int now = source->now();
  int elapsed_time = elapsed(now, previous_time);
  previous_time = now;
  return elapsed_time;
}

int Clock::split() const {
  return elapsed(source->now(), previous_time);
}

} // namespace vn
