/*
 * Pins down how Frame and Sprite hold their values and what they do at their limits. A sprite
 * takes its capacity at construction, is filled through pushFrame and hands frames back by index.
 * Refused pushes return -1 and bad indexes yield an empty frame, which expectEmpty recognizes, so
 * callers get no exception in either case.
 */
#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/resources/Sprite.h"

namespace vn {
namespace {

void expectEmpty(const Frame &frame) {
  EXPECT_EQ(frame.getWidth(), 0);
  EXPECT_EQ(frame.getHeight(), 0);
  EXPECT_EQ(frame.getString(), "");
}

TEST(FrameTest, DefaultIsEmptyAndStoresItsValues) {
  expectEmpty(Frame());
  Frame frame(3, 2, "abcdef");
  EXPECT_EQ(frame.getWidth(), 3);
  EXPECT_EQ(frame.getHeight(), 2);
  // Row y, column x is at y * width + x.
  EXPECT_EQ(frame.getString().substr(0, 3), "abc");
  EXPECT_EQ(frame.getString().substr(3, 3), "def");
  frame.setWidth(6);
  frame.setHeight(1);
  frame.setString("uvwxyz");
  EXPECT_EQ(frame.getWidth(), 6);
  EXPECT_EQ(frame.getHeight(), 1);
  EXPECT_EQ(frame.getString(), "uvwxyz");
}

TEST(SpriteTest, NewSpriteHasDefaults) {
  Sprite sprite(3);
  // The constructor argument is a capacity, not a count: room for three frames still means none
  // are held.
  EXPECT_EQ(sprite.getFrameCount(), 0);
  EXPECT_EQ(sprite.getColor(), WHITE);
  EXPECT_EQ(sprite.getLabel(), "[Undefined]");
  EXPECT_EQ(sprite.getWidth(), 0);
  EXPECT_EQ(sprite.getHeight(), 0);
}

TEST(SpriteTest, FillsUpToItsCapacityAndNoFurther) {
  Sprite sprite(3);
  for (const char *text : {"a", "b", "c"}) {
    EXPECT_EQ(sprite.pushFrame(Frame(1, 1, text)), 0);
  }
  // The refused fourth frame must neither raise the count nor replace a stored one.
  EXPECT_EQ(sprite.pushFrame(Frame(1, 1, "d")), -1);
  EXPECT_EQ(sprite.getFrameCount(), 3);
  EXPECT_EQ(sprite.getFrame(0).getString(), "a");
  EXPECT_EQ(sprite.getFrame(2).getString(), "c");
}

TEST(SpriteTest, ZeroCapacityRefusesEveryFrame) {
  Sprite sprite(0);
  EXPECT_EQ(sprite.pushFrame(Frame(1, 1, "a")), -1);
  EXPECT_EQ(sprite.getFrameCount(), 0);
  expectEmpty(sprite.getFrame(0));
}

TEST(SpriteTest, NegativeCapacityIsReportedAndHoldsNothing) {
  test::TestRunDir run_dir;
  // Logging has to run before the sprite is built, because the constructor itself writes the
  // message checked below.
  test::startLog();
  Sprite sprite(-1);
  EXPECT_EQ(sprite.pushFrame(Frame(1, 1, "a")), -1);
  EXPECT_EQ(sprite.getFrameCount(), 0);
  EXPECT_TRUE(test::logContains("Sprite::Sprite(): Unable to allocate -1 frames."));
  test::stopLog();
}

TEST(SpriteTest, BadIndexesGiveTheEmptyFrame) {
  Sprite sprite(3);
  for (const char *text : {"a", "b", "c"}) {
    sprite.pushFrame(Frame(1, 1, text));
  }
  // With three frames, 3 is the first index past the end. The lowest int is written as a
  // subtraction because 2147483648 does not fit an int, and the list needs a single element type.
  for (int index : {-1, 3, 4, -2147483647 - 1, 2147483647}) {
    // Failures inside expectEmpty point at the helper's lines, so the trace tells which index was
    // at fault.
    SCOPED_TRACE(index);
    expectEmpty(sprite.getFrame(index));
  }
}

TEST(SpriteTest, GetFrameReturnsACopy) {
  Sprite sprite(1);
  sprite.pushFrame(Frame(2, 1, "ab"));
  Frame copy = sprite.getFrame(0);
  copy.setString("zz");
  copy.setWidth(9);
  EXPECT_EQ(sprite.getFrame(0).getString(), "ab");
  EXPECT_EQ(sprite.getFrame(0).getWidth(), 2);
}

TEST(SpriteTest, SettersStoreTheirValues) {
  Sprite sprite(1);
  sprite.setWidth(4);
  sprite.setHeight(5);
  sprite.setColor(MAGENTA);
  sprite.setLabel("bird");
  EXPECT_EQ(sprite.getWidth(), 4);
  EXPECT_EQ(sprite.getHeight(), 5);
  EXPECT_EQ(sprite.getColor(), MAGENTA);
  EXPECT_EQ(sprite.getLabel(), "bird");
}

TEST(SpriteTest, TheLastColorSetWinsWhetherNamedOrRgb) {
  Sprite sprite(1);
  sprite.setColor(RED);
  sprite.setColor(Rgb{255, 136, 0});
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(sprite.getRgbColor(), (Rgb{255, 136, 0}));
  // A named color and an RGB color exclude each other: setting RGB resets the name to
  // DEFAULT_COLOR, and setting a name clears the RGB value.
  EXPECT_EQ(sprite.getColor(), DEFAULT_COLOR);

  sprite.setColor(BLUE);
  EXPECT_EQ(sprite.getRgbColor(), std::nullopt);
  EXPECT_EQ(sprite.getColor(), BLUE);
}

TEST(FrameTest, KeepsTheColorsOfItsCells) {
  const std::vector<CellColors> colors = {{Rgb{1, 2, 3}, std::nullopt}, {}};
  // There is one color entry per cell, not per byte: these two characters take six bytes in UTF-8
  // but fill two cells.
  Frame frame(2, 1, "─┐", colors);
  EXPECT_EQ(frame.getCellColors(), colors);
  EXPECT_TRUE(Frame(2, 1, "ab").getCellColors().empty());

  frame.setCellColors({});
  EXPECT_TRUE(frame.getCellColors().empty());
}

} // namespace
} // namespace vn
