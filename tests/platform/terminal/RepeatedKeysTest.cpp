/*
 * Checks how key releases are worked out for a terminal that sends only presses, from the times at
 * which a key's bytes come. The first tests drive `RepeatedKeys` alone: `typed` tells a press from
 * a repeat, and `releasedBy` hands over the keys that have gone up by a given time. The later ones
 * send bytes through the parser of a `TerminalInputSource` and read back the events it makes.
 * Times are passed in as milliseconds, so no test has to sleep.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vantrel/platform/terminal/RepeatedKeys.h"
#include "vantrel/platform/terminal/TerminalInputSource.h"

namespace vn {
namespace {

using Keys = std::vector<KeyCode>;

/// A key held as X repeats it by default: a first repeat after 660 ms, then
/// every 40 ms; typed at `from` until `until` (milliseconds).
void holdAsXDoes(RepeatedKeys &keys, KeyCode key, std::int64_t from, std::int64_t until) {
  const std::int64_t DELAY = 660;
  const std::int64_t INTERVAL = 40;
  EXPECT_EQ(RepeatedKeys::PRESSED, keys.typed(key, from));
  // A hold from 0 until 2000 repeats at 660, 700 and so on up to 1980, as 2020 is past the end.
  for (std::int64_t now = from + DELAY; now <= until; now += INTERVAL) {
    EXPECT_EQ(RepeatedKeys::REPEATED, keys.typed(key, now));
    EXPECT_EQ(Keys{}, keys.releasedBy(now));
  }
}

TEST(RepeatedKeysTest, ATapIsHeldForTheFirstRepeatWaitThenReleased) {
  RepeatedKeys keys;
  EXPECT_EQ(RepeatedKeys::PRESSED, keys.typed(KeyCode::D, 1000));
  EXPECT_EQ(Keys{}, keys.releasedBy(1000 + RepeatedKeys::FIRST_REPEAT_WAIT_MS - 1));
  EXPECT_EQ(Keys{KeyCode::D}, keys.releasedBy(1000 + RepeatedKeys::FIRST_REPEAT_WAIT_MS));
  EXPECT_EQ(Keys{}, keys.releasedBy(5000));
  EXPECT_EQ(RepeatedKeys::PRESSED, keys.typed(KeyCode::D, 6000)) << "a new press once released";
}

TEST(RepeatedKeysTest, AHeldKeyStaysHeldThroughItsRepeatsAndIsReleasedWhenTheyStop) {
  RepeatedKeys keys;
  holdAsXDoes(keys, KeyCode::D, 0, 2000);
  // The last repeat came at 1980: three intervals of 40 ms are less than the least gap.
  EXPECT_EQ(Keys{}, keys.releasedBy(1980 + RepeatedKeys::MIN_RELEASE_AFTER_REPEAT_MS - 1));
  EXPECT_EQ(Keys{KeyCode::D}, keys.releasedBy(1980 + RepeatedKeys::MIN_RELEASE_AFTER_REPEAT_MS));
}

TEST(RepeatedKeysTest, TheFirstRepeatWaitIsLearntFromTheTerminalsDelay) {
  RepeatedKeys keys;
  EXPECT_EQ(RepeatedKeys::FIRST_REPEAT_WAIT_MS, keys.firstRepeatWait());
  keys.typed(KeyCode::A, 0);
  EXPECT_EQ(RepeatedKeys::REPEATED, keys.typed(KeyCode::A, 300));
  // The gap from the press to its first repeat, 300 ms here, replaces the default wait, with the
  // margin on top.
  EXPECT_EQ(300 + RepeatedKeys::DELAY_MARGIN_MS, keys.firstRepeatWait());
}

TEST(RepeatedKeysTest, AKeyTypedAgainSoonerThanAnyRepeatWasTappedAgain) {
  RepeatedKeys keys;
  keys.typed(KeyCode::W, 0);
  EXPECT_EQ(RepeatedKeys::PRESSED_AGAIN,
            keys.typed(KeyCode::W, RepeatedKeys::MIN_REPEAT_DELAY_MS - 1));
  EXPECT_EQ(RepeatedKeys::FIRST_REPEAT_WAIT_MS, keys.firstRepeatWait()) << "no delay learnt";
  // Once the terminal's delay is known, sooner than it less the margin is a tap too.
  keys.releasedBy(10000);
  // Teaches a delay of 660 ms through another key: what is learnt from A holds for W too.
  keys.typed(KeyCode::A, 20000);
  keys.typed(KeyCode::A, 20660);
  keys.releasedBy(30000);
  keys.typed(KeyCode::W, 40000);
  EXPECT_EQ(RepeatedKeys::PRESSED_AGAIN, keys.typed(KeyCode::W, 40400));
  // This is 600 ms after the tap at 40400: short of the learnt 660, yet still taken as a repeat.
  EXPECT_EQ(RepeatedKeys::REPEATED, keys.typed(KeyCode::W, 41000));
}

TEST(RepeatedKeysTest, TypingAKeyReleasesTheOthersWhoseRepeatsItStops) {
  RepeatedKeys keys;
  holdAsXDoes(keys, KeyCode::D, 0, 1000);
  EXPECT_EQ(RepeatedKeys::PRESSED, keys.typed(KeyCode::W, 1010));
  // D last repeated at 980, only 30 ms ago, so it is W's press that releases it and not a wait run
  // out.
  EXPECT_EQ(Keys{KeyCode::D}, keys.releasedBy(1010));
  EXPECT_EQ(Keys{}, keys.releasedBy(1020)) << "W is held";
}

TEST(RepeatedKeysTest, SlowRepeatsStretchTheGapBeforeARelease) {
  RepeatedKeys keys;
  keys.typed(KeyCode::S, 0);
  // Repeats come at 500, 600 and on to 1500, so the interval is 100 ms and the release is due
  // three intervals after the last: at 1800, not yet at 1799.
  for (std::int64_t now = 500; now <= 1500; now += 100) {
    keys.typed(KeyCode::S, now);
  }
  EXPECT_EQ(Keys{}, keys.releasedBy(1500 + 3 * 100 - 1));
  EXPECT_EQ(Keys{KeyCode::S}, keys.releasedBy(1500 + 3 * 100));
}

TEST(RepeatedKeysTest, ForgettingReleasesNothingLater) {
  RepeatedKeys keys;
  keys.typed(KeyCode::D, 0);
  keys.forget();
  EXPECT_EQ(Keys{}, keys.releasedBy(10000));
}

/// The events a terminal input source makes of what it is given.
class TerminalEvents : public ::testing::Test {
protected:
  TerminalEvents()
      : source(-1, {80, 24, 1024, 768}, answers,
               [this](const std::string &line) { reports.push_back(line); }) {}

  /// Times from far after the steady clock's reading, so that the source's
  /// own reading when polled (of fd -1, which gives nothing) releases nothing.
  std::vector<InputEvent> take(const std::string &bytes, std::int64_t now) {
    const std::int64_t LATER_THAN_THE_CLOCK = 1000000000000;
    std::vector<TerminalInput> inputs;
    source.getParser().feed(bytes.data(), bytes.size(), inputs);
    // The inputs are taken before stopped keys are released for the same time, so a repeat
    // arriving now renews its key first. Empty `bytes` yield no inputs and just let the time pass.
    source.take(inputs, LATER_THAN_THE_CLOCK + now);
    source.releaseStoppedKeys(LATER_THAN_THE_CLOCK + now);
    std::vector<InputEvent> events;
    InputEvent event;
    // Reading fd -1 gives nothing more.
    while (source.pollEvent(event)) {
      events.push_back(event);
    }
    return events;
  }

  // `answers` and `reports` come before `source` since members are built in order of declaration:
  // its constructor is given the one and a callback that appends to the other.
  TerminalAnswers answers;
  std::vector<std::string> reports;
  TerminalInputSource source;
};

TEST_F(TerminalEvents, WithoutReleasesAKeyIsPressedOnceAndReleasedWhenItsRepeatsStop) {
  source.setKeyRepeat(false);
  std::vector<InputEvent> first = take("d", 0);
  ASSERT_EQ(2u, first.size());
  EXPECT_EQ(InputEvent::KEY_PRESSED, first[0].type);
  EXPECT_EQ(KeyCode::D, first[0].key);
  EXPECT_FALSE(first[0].repeated);
  EXPECT_EQ(InputEvent::TEXT_ENTERED, first[1].type);
  // The repeat is held back while key repeat is off; its text is still typed.
  std::vector<InputEvent> repeat = take("d", 660);
  ASSERT_EQ(1u, repeat.size());
  EXPECT_EQ(InputEvent::TEXT_ENTERED, repeat[0].type);
  std::vector<InputEvent> later = take("", 660 + RepeatedKeys::MIN_RELEASE_AFTER_REPEAT_MS);
  ASSERT_EQ(1u, later.size());
  EXPECT_EQ(InputEvent::KEY_RELEASED, later[0].type);
  EXPECT_EQ(KeyCode::D, later[0].key);
}

TEST_F(TerminalEvents, WithoutReleasesAKeyTappedTwiceQuicklyGoesUpBetween) {
  take("d", 0);
  // Only 100 ms after the press is too soon for a repeat, so the source makes up the release that
  // must come before a second press.
  const std::vector<InputEvent> events = take("d", 100);
  ASSERT_EQ(3u, events.size());
  EXPECT_EQ(InputEvent::KEY_RELEASED, events[0].type);
  EXPECT_EQ(InputEvent::KEY_PRESSED, events[1].type);
  EXPECT_FALSE(events[1].repeated);
  EXPECT_EQ(InputEvent::TEXT_ENTERED, events[2].type);
}

TEST_F(TerminalEvents, WithKeyRepeatOnARepeatIsARepeatedPress) {
  source.setKeyRepeat(true);
  take("d", 0);
  // The terminal names the key by its code, 100 for 'd', and marks the event as type 2, a repeat.
  const std::vector<InputEvent> repeat = take("\x1b[100;1:2u", 500);
  ASSERT_EQ(2u, repeat.size());
  EXPECT_EQ(InputEvent::KEY_PRESSED, repeat[0].type);
  EXPECT_TRUE(repeat[0].repeated);
}

TEST_F(TerminalEvents, ReleasesReportedByTheTerminalComeAsTheyAre) {
  take("\x1b[?1u\x1b[?62c", 0);
  EXPECT_TRUE(answers.keyboard_enhanced);
  EXPECT_TRUE(answers.complete);
  EXPECT_FALSE(answers.synchronized_output);
  // Type 3 marks a release. Since the terminal answered that its keyboard reports are enhanced, no
  // release is made up from the time passed, even much later.
  const std::vector<InputEvent> events = take("\x1b[100u\x1b[100;1:3u", 10);
  ASSERT_EQ(3u, events.size());
  EXPECT_EQ(InputEvent::KEY_PRESSED, events[0].type);
  EXPECT_EQ(InputEvent::KEY_RELEASED, events[2].type);
  EXPECT_EQ(KeyCode::D, events[2].key);
  EXPECT_TRUE(take("", 100000).empty()) << "no release of its own later";
}

TEST_F(TerminalEvents, TheMouseIsAtTheMiddleOfItsCellInTheWindowsPixels) {
  // The report counts cells from one, so column 11 and row 3 are cells 10 and 2; the middle
  // across, 134.4, comes out as 134.
  const std::vector<InputEvent> events = take("\x1b[<0;11;3M", 0);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(InputEvent::BUTTON_PRESSED, events[0].type);
  // Cells of 12.8 x 32 pixels: cell 10 spans 128 to 140.8, cell 2 spans 64 to 96.
  EXPECT_EQ(134, events[0].pointer.x);
  EXPECT_EQ(80, events[0].pointer.y);
}

TEST_F(TerminalEvents, LosingTheFocusForgetsTheKeysHeld) {
  take("d", 0);
  const std::vector<InputEvent> events = take("\x1b[O", 10);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(InputEvent::FOCUS_LOST, events[0].type);
  EXPECT_TRUE(take("", 100000).empty());
}

TEST_F(TerminalEvents, AnUnknownSequenceIsReportedOnceAndWhatFollowsIsRead) {
  take("\x1b[99x", 0);
  // The same sequence comes again with a q behind it: it adds no second report, and the q still
  // gives its two events.
  const std::vector<InputEvent> events = take("\x1b[99xq", 10);
  EXPECT_EQ(std::vector<std::string>{"TerminalInputSource: ignored what the terminal sent: "
                                     "'\\e[99x'"},
            reports);
  ASSERT_EQ(2u, events.size());
  EXPECT_EQ(KeyCode::Q, events[0].key);
}

} // namespace
} // namespace vn
