/*
 * Checks how a guess of a frame's work, in microseconds, follows from a frame time in milliseconds
 * and the readings fed to add(). Before a reading it is the whole frame; afterwards it is the
 * longest remembered reading plus the margin.
 */
#include <gtest/gtest.h>

#include "vantrel/core/WorkGuess.h"

namespace vn {
namespace {

const std::int64_t MARGIN = WorkGuess::MARGIN_MICROSECONDS;

TEST(WorkGuess, IsTheWholeFrameUntilAFrameIsMeasured) {
  EXPECT_EQ(WorkGuess(33).get(), 33000);
  EXPECT_EQ(WorkGuess(0).get(), 0);
}

TEST(WorkGuess, IsTheLongestWorkOfTheLastSecondAndTheMargin) {
  WorkGuess guess(33); // 30 frames a second
  guess.add(1000);
  EXPECT_EQ(guess.get(), 1000 + MARGIN);
  guess.add(5000);
  EXPECT_EQ(guess.get(), 5000 + MARGIN) << "a longer frame raises it at once";
  for (int frame = 0; frame < 29; frame++) {
    guess.add(2000);
  }
  EXPECT_EQ(guess.get(), 5000 + MARGIN) << "the long frame is the first of the last 30";
  guess.add(2000);
  EXPECT_EQ(guess.get(), 2000 + MARGIN) << "and forgotten a second after it";
}

TEST(WorkGuess, WildReadingsCountAsNoWorkOrTheWholeFrame) {
  WorkGuess guess(50);
  guess.add(-5000000); // a clock stepped backwards
  EXPECT_EQ(guess.get(), MARGIN);
  // A reading is cut to the frame time before the margin is added: 50 ms allows at most 50000.
  guess.add(2147483647); // and forwards
  EXPECT_EQ(guess.get(), 50000 + MARGIN);
}

TEST(WorkGuess, WithoutAFrameTimeIsOnlyTheMargin) {
  for (int frame_time : {0, -10}) {
    WorkGuess guess(frame_time);
    guess.add(40000);
    EXPECT_EQ(guess.get(), MARGIN) << frame_time;
  }
}

TEST(WorkGuess, FramesLongerThanASecondRememberOnlyTheLast) {
  // A second holds less than one such frame (1000 / 5000), yet the newest reading is still kept.
  WorkGuess slow(5000);
  slow.add(3000);
  slow.add(1000);
  EXPECT_EQ(slow.get(), 1000 + MARGIN);
}

} // namespace
} // namespace vn
