#ifndef VN_TERMINAL_REPEATED_KEYS_H
#define VN_TERMINAL_REPEATED_KEYS_H

#include <cstdint>
#include <vector>

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// Which keys are held, for a terminal that tells only that a key was typed:
/// a held key is its auto-repeat, and it counts as released when its repeats
/// stop. A key that has not repeated yet counts as held for the terminal's
/// repeat delay and a margin (FIRST_REPEAT_WAIT_MS until the first repeat
/// of any key shows the delay); once it repeats, it counts as released
/// REPEAT_GAP_FACTOR repeat intervals after its last repeat, and never
/// sooner than MIN_RELEASE_AFTER_REPEAT_MS. A key typed again sooner than
/// any repeat comes (the delay less the margin, and at least
/// MIN_REPEAT_DELAY_MS) was tapped again: released and pressed. Terminals
/// repeat only the last key typed, so typing a key releases the others.
/// Times are milliseconds of any steady clock.
class RepeatedKeys {
public:
  /// The wait for a first repeat before any was seen: longer than the usual
  /// delays (X's default 660 ms, most desktops' 500 ms).
  static constexpr std::int64_t FIRST_REPEAT_WAIT_MS = 700;
  /// Added to a measured repeat delay, for the terminal's and the network's jitter.
  static constexpr std::int64_t DELAY_MARGIN_MS = 80;
  /// No terminal repeats a key sooner than this: it is a key tapped twice.
  static constexpr std::int64_t MIN_REPEAT_DELAY_MS = 200;
  /// After its last repeat, a key counts as held for REPEAT_GAP_FACTOR
  /// repeat intervals, and at least MIN_RELEASE_AFTER_REPEAT_MS.
  ///@{
  static constexpr std::int64_t MIN_RELEASE_AFTER_REPEAT_MS = 150;
  static constexpr std::int64_t REPEAT_GAP_FACTOR = 3;
  ///@}

  /// What a key typed is.
  enum Typing {
    PRESSED,       ///< it goes down
    REPEATED,      ///< it is held, and repeats
    PRESSED_AGAIN, ///< it was held and is tapped again: up, then down
  };

  /// What `key`, typed at `now`, is.
  Typing typed(KeyCode key, std::int64_t now);

  /// The held keys whose repeats have stopped by `now`, and those that
  /// another key's typing ended; they are up from now on.
  std::vector<KeyCode> releasedBy(std::int64_t now);

  /// Forgets every held key (keys now go to another window).
  void forget();

  /// How long a key that has not repeated yet counts as held.
  std::int64_t firstRepeatWait() const;

private:
  struct HeldKey {
    KeyCode key;
    std::int64_t last_typed;
    std::int64_t first_typed;
    std::int64_t first_repeat;
    int repeats;
  };

  void learn(HeldKey &entry, std::int64_t now);
  std::int64_t earliestRepeat() const;
  std::int64_t releaseTime(const HeldKey &held) const;

  std::vector<HeldKey> held;
  std::vector<KeyCode> ended;
  std::int64_t measured_delay = 0;
  std::int64_t measured_interval = 0;
};

} // namespace vn

#endif
