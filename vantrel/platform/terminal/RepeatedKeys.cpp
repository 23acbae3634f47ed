/*
 * Infers key releases from typing alone. Each typed key either continues its entry in the held
 * list or starts a new one, while entries of other keys move to the ended list. A later call for
 * releases drains that list and adds held keys whose deadline has passed. Delays measured from
 * earlier repeats set those deadlines, and outlast a call to forget.
 */
#include "vantrel/platform/terminal/RepeatedKeys.h"

#include <algorithm>

namespace vn {

RepeatedKeys::Typing RepeatedKeys::typed(KeyCode key, std::int64_t now) {
  Typing typing = PRESSED;
  std::vector<HeldKey> still_held;
  for (HeldKey &entry : held) {
    if (entry.key != key) {
      // Only the last key typed repeats: the others' repeats have stopped.
      ended.push_back(entry.key);
    } else if (entry.repeats == 0 && now - entry.first_typed < earliestRepeat()) {
      // Sooner than any repeat comes: the key was tapped again.
      typing = PRESSED_AGAIN;
    } else {
      learn(entry, now);
      typing = REPEATED;
      still_held.push_back(entry);
    }
  }
  if (typing != REPEATED) {
    still_held.push_back({key, now, now, now, 0});
  }
  held = std::move(still_held);
  return typing;
}

// Typed at 0, 500, 530 and 560, a key gives a delay of 500, then an interval of 60 / 2 = 30.
void RepeatedKeys::learn(HeldKey &entry, std::int64_t now) {
  if (entry.repeats == 0) {
    entry.first_repeat = now;
    measured_delay = now - entry.first_typed;
  } else {
    measured_interval = (now - entry.first_repeat) / entry.repeats;
  }
  entry.repeats++;
  entry.last_typed = now;
}

std::int64_t RepeatedKeys::earliestRepeat() const {
  // A measured delay of 500 gives 420; before any measurement the minimum of 200 wins.
  return std::max(MIN_REPEAT_DELAY_MS, measured_delay - DELAY_MARGIN_MS);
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
  std::vector<KeyCode> released = std::move(ended);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  ended.clear();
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
  ended.clear();
}

} // namespace vn
