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
    for (int y = 0; y < picture.getHeight(); y++) {
      for (int x = 0; x < picture.getWidth(); x++) {
        const std::size_t at = 4 * (static_cast<std::size_t>(y) * picture.getWidth() + x);
        if (std::memcmp(&before[at], picture.getBytes() + at, 4) == 0) {
          continue;
        }
        const bool boxed = std::any_of(boxes.begin(), boxes.end(), [x, y](const PixelBox &box) {
          return !box.intersection({x, y, x + 1, y + 1}).isEmpty();
        });
        ASSERT_TRUE(boxed) << frame << ": (" << x << "," << y << ") changed outside every box";
      }
    }
    const std::vector<PixelBox> covered = changed_only.getCoveredBoxes();
    for (int y = 0; y < picture.getHeight(); y++) {
      for (int x = 0; x < picture.getWidth(); x++) {
        const bool in_covered =
            std::any_of(covered.begin(), covered.end(), [x, y](const PixelBox &box) {
              return !box.intersection({x, y, x + 1, y + 1}).isEmpty();
            });
        ASSERT_TRUE(in_covered || picture.getPixel(x, y) == clear_color)
            << frame << ": (" << x << "," << y << ") uncovered and not the clear colour";
      }
    }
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
};

// Whole-pixel cells and cells of fractions of a pixel, at one and more
// device pixels a pixel, down to a window of one pixel.
const PaintedWindow PAINTED_WINDOWS[] = {
    {"Default", {1024, 768, 80, 24}, 1},  {"Odd", {333, 211, 19, 7}, 1},
    {"OddAtTwice", {333, 211, 19, 7}, 2}, {"OddAtOneAndAQuarter", {333, 211, 19, 7}, 1.25F},
    {"OnePixel", {1, 1, 1, 1}, 1},
};

// Frames of one seed after another, full ones and, for the last seed, a few
// cells that the changes then move and add to: changed a little or much, the clear colour now and
// then another, finished twice or drawn on after a finish.
TEST(CellPainter, PaintingOnlyWhatChangedGivesTheWholeRepaintsBytes) {
  const unsigned int seeds[] = {1, 2, 3};
  const int frames = 12;
  for (const PaintedWindow &window : PAINTED_WINDOWS) {
    for (unsigned int seed : seeds) {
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
