#include "vantrel/platform/terminal/RepeatedKeys.h"

#include <algorithm>

namespace vn {

bool RepeatedKeys::typed(KeyCode key, std::int64_t now) {
  for (HeldKey &entry : held) {
    if (entry.key != key) {
      continue;
    }
    if (entry.repeats == 0) {
      entry.first_repeat = now;
      // A second press soon after the first is a quick double tap, not a delay.
      if (now - entry.first_typed >= MIN_REPEAT_DELAY_MS) {
        measured_delay = now - entry.first_typed;
      }
    } else {
      measured_interval = (now - entry.first_repeat) / entry.repeats;
    }
    entry.repeats++;
    entry.last_typed = now;
    return true;
  }
  held.push_back({key, now, now, now, 0});
  return false;
}

std::int64_t RepeatedKeys::firstRepeatWait() const {
  return measured_delay > 0 ? measured_delay + DELAY_MARGIN_MS : FIRST_REPEAT_WAIT_MS;
}

std::int64_t RepeatedKeys::releaseTime(const HeldKey &entry) const {
  if (entry.repeats == 0) {
    return entry.first_typed + firstRepeatWait();
  }
  return entry.last_typed +
         std::max(MIN_RELEASE_AFTER_REPEAT_MS, REPEAT_GAP_FACTOR * measured_interval);
}

std::vector<KeyCode> RepeatedKeys::releasedBy(std::int64_t now) {
  std::vector<KeyCode> released;
  std::vector<HeldKey> still_held;
  for (const HeldKey &entry : held) {
    if (now >= releaseTime(entry)) {
      released.push_back(entry.key);
    } else {
      still_held.push_back(entry);
    }
  }
  held = std::move(still_held);
  return released;
}

void RepeatedKeys::forget() {
  held.clear();
}

} // namespace vn
