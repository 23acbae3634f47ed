#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/CellPictureChecks.h"
#include "support/RandomCells.h"
#include "vantrel/platform/paint/CellPainter.h"
#include "vantrel/platform/paint/GlyphAtlas.h"

namespace vn {
namespace {

/// The picture of a window of the default size.
class CellPainterTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(painter.load(VN_TEST_FONT));
    painter.resize(test::WINDOW_WIDTH, test::WINDOW_HEIGHT, 1);
    painter.clear(test::BLACK);
  }

  test::PixelReader paintedPixels(const CellPicture &cell) {
    painter.paint(cell);
    painter.finish();
    return [this](int x, int y) { return painter.getPicture().getPixel(x, y); };
  }

  CellPainter painter;
};

TEST(GlyphAtlas, HasNoCharactersBeforeAFontIsLoaded) {
  GlyphAtlas atlas;
  EXPECT_FALSE(atlas.hasCharacter(U'A'));
  EXPECT_FALSE(atlas.load("no-such-font.ttf"));
  EXPECT_FALSE(atlas.hasCharacter(U'A'));
}

TEST_F(CellPainterTest, TellsWhichCharactersTheFontHas) {
  for (const test::FontCharacter &character : test::FONT_CHARACTERS) {
    EXPECT_EQ(painter.hasCharacter(character.code_point), character.in_font)
        << test::codePointName(character.code_point);
  }
}

TEST_F(CellPainterTest, AFullBlockPaintsItsExactColourInTheMiddleOfItsCell) {
  test::expectFullBlockColour(paintedPixels(test::fullBlockCell()));
}

TEST_F(CellPainterTest, ASpaceShowsItsCellsOwnBackground) {
  test::expectOwnBackground(paintedPixels(test::spaceOnOwnBackgroundCell()));
}

TEST_F(CellPainterTest, ABoxDrawingLineCrossesItsCellFromSideToSide) {
  test::expectLineAcrossItsCell(paintedPixels(test::boxDrawingLineCell()));
}

/// Which pixels of `picture` the boxes hold (1), row by row.
std::vector<std::uint8_t> maskOf(const std::vector<PixelBox> &boxes, const PixelCanvas &picture) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(picture.getWidth()) *
                                 picture.getHeight());
  for (const PixelBox &box : boxes) {
    const PixelBox inside = box.intersection(picture.getBox());
    for (int y = inside.top; y < inside.bottom; y++) {
      for (int x = inside.left; x < inside.right; x++) {
        mask[static_cast<std::size_t>(y) * picture.getWidth() + x] = 1;
      }
    }
  }
  return mask;
}

/// A painter that repaints only what changed, and one that repaints
/// everything, given the same frames.
class OnlyWhatChanged {
public:
  OnlyWhatChanged(const test::WindowGrid &grid, float scale) {
    for (CellPainter *painter : {&changed_only, &everything}) {
      EXPECT_TRUE(painter->load(VN_TEST_FONT));
      painter->resize(grid.width, grid.height, scale);
    }
  }

  void clear(Rgb color) {
    clear_color = color;
    changed_only.clear(color);
    everything.clear(color);
  }

  void paint(const std::vector<CellPicture> &cells) {
    for (const CellPicture &cell : cells) {
      changed_only.paint(cell);
      everything.paint(cell);
    }
  }

  /// Finishes both, and checks that the pictures are the same bytes, that
  /// every pixel that changed lies in a box the painter gave, and that every
  /// pixel outside the boxes it says cells cover is the clear colour.
  void finishAndCompare(const std::string &frame) {
    const PixelCanvas &picture = changed_only.getPicture();
    const std::vector<std::uint8_t> before(
        picture.getBytes(), picture.getBytes() + 4 * picture.getWidth() * picture.getHeight());
    const std::vector<PixelBox> boxes = changed_only.finish();
    everything.repaintAll();
    everything.finish();
    const PixelCanvas &whole = everything.getPicture();
    ASSERT_EQ(picture.getWidth(), whole.getWidth());
    ASSERT_EQ(picture.getHeight(), whole.getHeight());
    ASSERT_EQ(std::memcmp(picture.getBytes(), whole.getBytes(), before.size()), 0) << frame;
    const std::vector<std::uint8_t> in_changed = maskOf(boxes, picture);
    const std::vector<std::uint8_t> in_covered = maskOf(changed_only.getCoveredBoxes(), picture);
    std::size_t changed_outside = 0;
    std::size_t uncovered_unclear = 0;
    for (int y = 0; y < picture.getHeight(); y++) {
      for (int x = 0; x < picture.getWidth(); x++) {
        const std::size_t pixel = static_cast<std::size_t>(y) * picture.getWidth() + x;
        changed_outside += !in_changed[pixel] &&
                           std::memcmp(&before[4 * pixel], picture.getBytes() + 4 * pixel, 4) != 0;
        uncovered_unclear += !in_covered[pixel] && picture.getPixel(x, y) != clear_color;
      }
    }
    EXPECT_EQ(changed_outside, 0U) << frame << ": pixels changed outside every box";
    EXPECT_EQ(uncovered_unclear, 0U) << frame << ": pixels uncovered and not the clear colour";
  }

private:
  Rgb clear_color = {0, 0, 0};
  CellPainter changed_only;
  CellPainter everything;
};

struct PaintedWindow {
  const char *name;
  test::WindowGrid grid;
  float scale;
  /// How many of the seeds it is painted with: a large window costs a lot.
  std::size_t seeds;
};

// Whole-pixel cells and cells of fractions of a pixel, at one and more
// device pixels a pixel, down to a window of one pixel.
const PaintedWindow PAINTED_WINDOWS[] = {
    {"Default", {1024, 768, 80, 24}, 1, 1},  {"Odd", {333, 211, 19, 7}, 1, 3},
    {"OddAtTwice", {333, 211, 19, 7}, 2, 3}, {"OddAtOneAndAQuarter", {333, 211, 19, 7}, 1.25F, 3},
    {"OnePixel", {1, 1, 1, 1}, 1, 3},
};

// Frames of one seed after another, full ones and, for the last seed, a few
// cells that the changes then move and add to: changed a little or much, the
// clear colour now and then another, finished twice or drawn on after a finish.
TEST(CellPainter, PaintingOnlyWhatChangedGivesTheWholeRepaintsBytes) {
  const unsigned int seeds[] = {1, 2, 3};
  const int frames = 8;
  for (const PaintedWindow &window : PAINTED_WINDOWS) {
    for (std::size_t turn = 0; turn < window.seeds; turn++) {
      const unsigned int seed = seeds[turn];
      OnlyWhatChanged painters(window.grid, window.scale);
      test::RandomCells random(window.grid, seed);
      std::vector<CellPicture> cells = random.frame();
      if (seed == seeds[2]) {
        const int few = 6;
        cells.resize(few);
      }
      Rgb clear_color = {0, 0, 0};
      for (int frame = 0; frame < frames; frame++) {
        const std::string name = std::string(window.name) + " seed " + std::to_string(seed) +
                                 " frame " + std::to_string(frame);
        if (random.below(6) == 0) {
          clear_color = {static_cast<std::uint8_t>(random.below(256)), 0, 40};
        }
        painters.clear(clear_color);
        painters.paint(cells);
        painters.finishAndCompare(name);
        if (random.below(3) == 0) {
          painters.paint({random.anyCell(1)});
          painters.finishAndCompare(name + ", drawn on after the finish");
        }
        painters.finishAndCompare(name + ", finished again");
        random.change(cells);
      }
    }
  }
}

TEST(CellPainter, NothingChangedPaintsNothing) {
  const test::WindowGrid grid = {200, 100, 10, 4};
  CellPainter painter;
  ASSERT_TRUE(painter.load(VN_TEST_FONT));
  painter.resize(grid.width, grid.height, 1);
  const std::vector<CellPicture> cells = test::RandomCells(grid, 7).frame();
  for (int frame = 0; frame < 2; frame++) {
    painter.clear({0, 0, 0});
    for (const CellPicture &cell : cells) {
      painter.paint(cell);
    }
    const std::vector<PixelBox> boxes = painter.finish();
    if (frame == 0) {
      EXPECT_EQ(boxes, (std::vector<PixelBox>{{0, 0, grid.width, grid.height}}));
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

} // namespace
} // namespace vn
