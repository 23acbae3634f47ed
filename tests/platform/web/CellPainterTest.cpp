/*
 * Paints single cells into an in-memory picture and checks the pixels. The fixture loads the font,
 * sizes the picture and blacks it before each of its tests; the cells and the expectations come
 * from shared helpers, which see the picture only through a pixel-reading function.
 */
#include <gtest/gtest.h>

#include "support/CellPictureChecks.h"
#include "vantrel/platform/web/CellPainter.h"
#include "vantrel/platform/web/GlyphAtlas.h"

namespace vn {
namespace {

/// The page's picture of the default size, painted as WebCellSurface paints it.
class CellPainterTest : public testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a font.
    ASSERT_TRUE(painter.load(VN_TEST_FONT));
    painter.resize(test::WINDOW_WIDTH, test::WINDOW_HEIGHT);
    painter.clear(test::BLACK);
  }

  test::PixelReader paintedPixels(const CellPicture &cell) {
    painter.paint(cell);
    // The reader looks at the picture when it is called, not when it is made, and holds this
    // fixture, so it must not outlive the test.
    return [this](int x, int y) { return painter.getPicture().getPixel(x, y); };
  }

  CellPainter painter;
};

TEST(GlyphAtlas, HasNoCharactersBeforeAFontIsLoaded) {
  GlyphAtlas atlas;
  EXPECT_FALSE(atlas.hasCharacter(U'A'));
  // A failed load must leave the atlas answering as if it had never been tried.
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

} // namespace
} // namespace vn
