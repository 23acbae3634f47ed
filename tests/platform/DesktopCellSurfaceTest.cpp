/*
 * Checks which characters a font file offers and what a real desktop window shows once one cell is
 * drawn in it. The fixture opens the window and clears it to black; each picture test then draws a
 * single cell and passes a pixel reader to a shared check, which judges the colours. The tests of
 * the fixture run once for each of the two drawing paths, so both must meet the same expectations.
 */
#include <gtest/gtest.h>

#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "support/CellPictureChecks.h"
#include "vantrel/platform/desktop/DesktopCellSurface.h"
#include "vantrel/platform/desktop/FontCharacters.h"

namespace vn {
namespace {

TEST(FontCharacters, ReadsNoCharactersFromWhatIsNoFont) {
  FontCharacters characters;
  EXPECT_FALSE(characters.load("no-such-font.ttf"));
  // This file exists but holds no font, so the load must fail on the contents and not just on a
  // missing path.
  EXPECT_FALSE(characters.load(VN_SOURCE_DIR "/CMakeLists.txt"));
  EXPECT_FALSE(characters.has(U'A'));
  // The same object must still load a real font after two failed attempts.
  ASSERT_TRUE(characters.load(VN_TEST_FONT));
  EXPECT_TRUE(characters.has(U'A'));
}

TEST(DesktopCellSurface, HasNoCharactersBeforeItIsOpen) {
  DesktopCellSurface surface;
  EXPECT_FALSE(surface.hasCharacter(U'A'));
}

/// A real window of the default size, drawn along each path.
class DesktopCellSurfaceTest : public testing::TestWithParam<DrawingPath> {
protected:
  void SetUp() override {
    const SurfaceSettings settings = {test::WINDOW_WIDTH,
                                      test::WINDOW_HEIGHT,
                                      "Vantrel cell surface test",
                                      0,
                                      false,
                                      VN_TEST_FONT,
                                      GetParam(),
                                      test::WINDOW_COLUMNS,
                                      test::WINDOW_ROWS};
    // A fatal failure here makes googletest skip the test's body, so no test draws on a surface
    // that did not open.
    ASSERT_EQ(surface.open(settings), CellSurface::OPENED);
    surface.clear(test::BLACK);
  }

  /// The window's pixels once `cell` is drawn, read through the window itself.
  test::PixelReader drawnPixels(const CellPicture &cell) {
    surface.draw(cell);
    sf::RenderWindow &window = surface.handOutWindow();
    sf::Texture texture;
    // The texture takes the window's own size because update() copies the whole window into it and
    // needs the room.
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    image = texture.copyToImage();
    // The reader looks at the fixture's image, not at a copy: it must not outlive the fixture, and
    // another call of drawnPixels() changes what an earlier reader returns.
    return [this](int x, int y) {
      const sf::Color color =
          image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
      return Rgb{color.r, color.g, color.b};
    };
  }

  DesktopCellSurface surface;
  sf::Image image;
};

TEST_P(DesktopCellSurfaceTest, TellsWhichCharactersTheFontHas) {
  for (const test::FontCharacter &character : test::FONT_CHARACTERS) {
    EXPECT_EQ(surface.hasCharacter(character.code_point), character.in_font)
        << test::codePointName(character.code_point);
  }
}

TEST_P(DesktopCellSurfaceTest, AFullBlockPaintsItsExactColourInTheMiddleOfItsCell) {
  test::expectFullBlockColour(drawnPixels(test::fullBlockCell()));
}

TEST_P(DesktopCellSurfaceTest, ASpaceShowsItsCellsOwnBackground) {
  test::expectOwnBackground(drawnPixels(test::spaceOnOwnBackgroundCell()));
}

TEST_P(DesktopCellSurfaceTest, ABoxDrawingLineCrossesItsCellFromSideToSide) {
  test::expectLineAcrossItsCell(drawnPixels(test::boxDrawingLineCell()));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DesktopCellSurfaceTest,
                         testing::Values(DRAWING_PER_CELL, DRAWING_PAINTED),
                         [](const testing::TestParamInfo<DrawingPath> &info) {
                           return std::string(info.param == DRAWING_PER_CELL ? "PerCell"
                                                                             : "Painted");
                         });

} // namespace
} // namespace vn
