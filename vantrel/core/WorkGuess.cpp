#include "vantrel/core/WorkGuess.h"

#include <algorithm>

namespace vn {

namespace {
const int MILLISECONDS_PER_SECOND = 1000;
const std::int64_t MICROSECONDS_PER_MILLISECOND = 1000;
} // namespace

WorkGuess::WorkGuess(int frame_time)
    : frame_microseconds(std::max(frame_time, 0) * MICROSECONDS_PER_MILLISECOND),
      frames_per_second(frame_time > 0 ? static_cast<std::size_t>(
                                             std::max(1, MILLISECONDS_PER_SECOND / frame_time))
                                       : 1) {}

void WorkGuess::add(std::int64_t work_microseconds) {
  // A clock stepped backwards reads a negative work, one stepped forwards a
  // huge one: neither says more than "none" or "the whole frame".
  recent_work.push_back(std::clamp<std::int64_t>(work_microseconds, 0, frame_microseconds));
  if (recent_work.size() > frames_per_second) {
    recent_work.pop_front();
  }
}

std::int64_t WorkGuess::get() const {
  if (recent_work.empty()) {
    return frame_microseconds;
  }
  return *std::max_element(recent_work.begin(), recent_work.end()) + MARGIN_MICROSECONDS;
}

} // namespace vn
