/*
 * Checks the choice of the nearest palette colour and the parameters that select it in an escape
 * sequence. A plain search over the palette is the reference for `nearestPaletteIndex` on random
 * colours; fixed cases then pin exact indexes and the text that `appendColorParameters` adds for
 * each depth.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "vantrel/platform/terminal/TerminalPalette.h"

namespace vn {
namespace {

// The squared distance, at most 3 * 255 * 255 = 195075, orders colours as the true one would,
// without a root.
int distance(Rgb left, Rgb right) {
  const int red = left.red - right.red;
  const int green = left.green - right.green;
  const int blue = left.blue - right.blue;
  return red * red + green * green + blue * blue;
}

/// The nearest by trying every colour of the palette.
int nearestByTrying(Rgb color, int first, int end) {
  int best = first;
  for (int index = first + 1; index < end; index++) {
    if (distance(color, xtermPaletteColor(index)) < distance(color, xtermPaletteColor(best))) {
      best = index;
    }
  }
  return best;
}

TEST(TerminalPaletteTest, TheNearestColourIsAsNearAsTheBestOfTheWholePalette) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> channel(0, 255);
  // `end` is one past the last index. With 256 colours the first 16 are left out of the choice.
  const struct {
    ColorDepth depth;
    int first;
    int end;
  } palettes[] = {{ColorDepth::PALETTE_256, 16, 256},
                  {ColorDepth::PALETTE_16, 0, 16},
                  {ColorDepth::PALETTE_8, 0, 8}};
  for (int sample = 0; sample < 20000; sample++) {
    const Rgb color = {static_cast<std::uint8_t>(channel(random)),
                       static_cast<std::uint8_t>(channel(random)),
                       static_cast<std::uint8_t>(channel(random))};
    for (const auto &palette : palettes) {
      const int index = nearestPaletteIndex(color, palette.depth);
      ASSERT_GE(index, palette.first);
      ASSERT_LT(index, palette.end);
      // Two colours can be equally near, so distances are compared and not indexes, which may
      // rightly differ.
      ASSERT_EQ(
          distance(color, xtermPaletteColor(nearestByTrying(color, palette.first, palette.end))),
          distance(color, xtermPaletteColor(index)))
          << int(color.red) << "," << int(color.green) << "," << int(color.blue);
    }
  }
}

// In the colour cube that starts at 16, full red is 16 + 36 * 5 = 196; grey 128 is step 12 of the
// ramp from 232, hence 244.
TEST(TerminalPaletteTest, TheEnginesColoursHaveExactMatchesIn256) {
  EXPECT_EQ(196, nearestPaletteIndex({255, 0, 0}, ColorDepth::PALETTE_256));
  EXPECT_EQ(46, nearestPaletteIndex({0, 255, 0}, ColorDepth::PALETTE_256));
  EXPECT_EQ(231, nearestPaletteIndex({255, 255, 255}, ColorDepth::PALETTE_256));
  EXPECT_EQ(16, nearestPaletteIndex({0, 0, 0}, ColorDepth::PALETTE_256));
  EXPECT_EQ(244, nearestPaletteIndex({128, 128, 128}, ColorDepth::PALETTE_256));
}

TEST(TerminalPaletteTest, ParametersForEachDepth) {
  // Indexes 0 to 7 count from 30, or from 40 for a background; 8 to 15 count from 90 or 100, so
  // index 9 gives 91 and index 15 gives 107.
  const struct {
    ColorDepth depth;
    Rgb color;
    bool foreground;
    const char *expected;
  } cases[] = {
      {ColorDepth::TRUE_COLOR, {1, 2, 3}, true, "38;2;1;2;3"},
      {ColorDepth::TRUE_COLOR, {255, 128, 0}, false, "48;2;255;128;0"},
      {ColorDepth::PALETTE_256, {255, 0, 0}, true, "38;5;196"},
      {ColorDepth::PALETTE_256, {0, 0, 0}, false, "48;5;16"},
      {ColorDepth::PALETTE_16, {255, 0, 0}, true, "91"},
      {ColorDepth::PALETTE_16, {200, 0, 0}, true, "31"},
      {ColorDepth::PALETTE_16, {255, 255, 255}, false, "107"},
      {ColorDepth::PALETTE_8, {255, 255, 0}, true, "33"},
      {ColorDepth::PALETTE_8, {0, 0, 0}, false, "40"},
  };
  for (const auto &c : cases) {
    std::string out;
    appendColorParameters(out, c.color, c.foreground, c.depth);
    EXPECT_EQ(c.expected, out);
  }
}

} // namespace
} // namespace vn
