#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "vantrel/platform/desktop/DesktopCellSurface.h"
#include "vantrel/platform/desktop/FontCharacters.h"

namespace vn {
namespace {

const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
// A cell of the default 80 x 24 grid, and its character size.
const float CELL_WIDTH = 12.8F;
const float CELL_HEIGHT = 32;
const unsigned int CHARACTER_SIZE = 24;

const std::uint32_t SPACE = U' ';
const std::uint32_t FULL_BLOCK = 0x2588;
const std::uint32_t LIGHT_HORIZONTAL = 0x2500;
const Rgb BLACK = {0, 0, 0};
const Rgb ORANGE = {0xff, 0x88, 0x00};
const Rgb DUSK = {0x20, 0x20, 0x40};
const Rgb PALE_GREEN = {0x80, 0xff, 0x80};

/// Whether the font has a glyph of its own for a character.
struct Character {
  std::uint32_t code_point;
  bool in_font;
};

const Character CHARACTERS[] = {
    {U'A', true},    {0x2500, true},   {0x2588, true},  {0x00E9, true},
    {0x03B1, true},  {0xFFFD, true},   {0x4E2D, false}, {0x1F600, false},
    {0x10FFFF, false},
};

std::string hex(std::uint32_t code_point) {
  const int HEX = 16;
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[code_point % HEX]);
    code_point /= HEX;
  } while (code_point != 0);
  return "U+" + digits;
}

TEST(FontCharacters, ReadsNoCharactersFromWhatIsNoFont) {
  FontCharacters characters;
  EXPECT_FALSE(characters.load("no-such-font.ttf"));
  EXPECT_FALSE(characters.load(VN_SOURCE_DIR "/CMakeLists.txt"));
  EXPECT_FALSE(characters.has(U'A'));
  ASSERT_TRUE(characters.load(VN_TEST_FONT));
  EXPECT_TRUE(characters.has(U'A'));
}

TEST(DesktopCellSurface, HasNoCharactersBeforeItIsOpen) {
  DesktopCellSurface surface;
  EXPECT_FALSE(surface.hasCharacter(U'A'));
}

/// A window of the default size, drawn along each path.
class DesktopCellSurfaceTest : public testing::TestWithParam<DrawingPath> {
protected:
  void SetUp() override {
    const SurfaceSettings settings = {
        WINDOW_WIDTH, WINDOW_HEIGHT, "Vantrel cell surface test", 0, false, VN_TEST_FONT,
        GetParam()};
    ASSERT_EQ(surface.open(settings), CellSurface::OPENED);
    surface.clear(BLACK);
  }

  /// Draws `code_point` in the cell at (column, row), as the engine places one.
  void drawCell(int column, int row, std::uint32_t code_point, Rgb color, Rgb background) {
    const float left = static_cast<float>(column) * CELL_WIDTH;
    const float top = static_cast<float>(row) * CELL_HEIGHT;
    surface.draw({{left, top, CELL_WIDTH, CELL_HEIGHT}, background, left, top, code_point, color,
                  CHARACTER_SIZE});
  }

  /// What the window shows once everything drawn is.
  sf::Image capture() {
    sf::RenderWindow &window = surface.handOutWindow();
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
  }

  /// The colour at (x, y) of cell (column, row) of `image`.
  static Rgb pixelIn(const sf::Image &image, int column, int row, int x, int y) {
    const sf::Color color =
        image.getPixel(static_cast<unsigned int>(static_cast<float>(column) * CELL_WIDTH) +
                           static_cast<unsigned int>(x),
                       static_cast<unsigned int>(static_cast<float>(row) * CELL_HEIGHT) +
                           static_cast<unsigned int>(y));
    return {color.r, color.g, color.b};
  }

  DesktopCellSurface surface;
};

std::string describe(Rgb color) {
  return std::to_string(color.red) + "," + std::to_string(color.green) + "," +
         std::to_string(color.blue);
}

TEST_P(DesktopCellSurfaceTest, TellsWhichCharactersTheFontHas) {
  for (const Character &character : CHARACTERS) {
    EXPECT_EQ(surface.hasCharacter(character.code_point), character.in_font)
        << hex(character.code_point);
  }
}

TEST_P(DesktopCellSurfaceTest, AFullBlockPaintsItsExactColourInTheMiddleOfItsCell) {
  drawCell(3, 2, FULL_BLOCK, ORANGE, BLACK);
  const sf::Image image = capture();
  const int middle_x = static_cast<int>(CELL_WIDTH / 2);
  const int middle_y = static_cast<int>(CELL_HEIGHT / 2);
  EXPECT_EQ(pixelIn(image, 3, 2, middle_x, middle_y), ORANGE)
      << describe(pixelIn(image, 3, 2, middle_x, middle_y));
  EXPECT_EQ(pixelIn(image, 5, 2, middle_x, middle_y), BLACK);
}

TEST_P(DesktopCellSurfaceTest, ASpaceShowsItsCellsOwnBackground) {
  drawCell(10, 5, SPACE, ORANGE, DUSK);
  const sf::Image image = capture();
  for (int y : {1, static_cast<int>(CELL_HEIGHT / 2), static_cast<int>(CELL_HEIGHT) - 2}) {
    for (int x : {1, static_cast<int>(CELL_WIDTH / 2), static_cast<int>(CELL_WIDTH) - 2}) {
      EXPECT_EQ(pixelIn(image, 10, 5, x, y), DUSK) << x << "," << y;
    }
  }
  EXPECT_EQ(pixelIn(image, 12, 5, 1, 1), BLACK);
}

TEST_P(DesktopCellSurfaceTest, ABoxDrawingLineCrossesItsCellFromSideToSide) {
  drawCell(20, 8, LIGHT_HORIZONTAL, PALE_GREEN, DUSK);
  const sf::Image image = capture();
  const int middle_x = static_cast<int>(CELL_WIDTH / 2);
  const int last_x = static_cast<int>(CELL_WIDTH) - 1;
  int line_rows = 0;
  for (int y = 0; y < static_cast<int>(CELL_HEIGHT); y++) {
    if (pixelIn(image, 20, 8, middle_x, y) != PALE_GREEN) {
      continue;
    }
    line_rows++;
    for (int x = 0; x <= last_x; x++) {
      EXPECT_EQ(pixelIn(image, 20, 8, x, y), PALE_GREEN) << x << "," << y;
    }
  }
  EXPECT_GE(line_rows, 1);
  EXPECT_LE(line_rows, 4) << "a line, not a bar";
  EXPECT_EQ(pixelIn(image, 20, 8, middle_x, 1), DUSK);
  EXPECT_EQ(pixelIn(image, 20, 8, middle_x, static_cast<int>(CELL_HEIGHT) - 2), DUSK);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DesktopCellSurfaceTest,
                         testing::Values(DRAWING_PER_CELL, DRAWING_BATCHED),
                         [](const testing::TestParamInfo<DrawingPath> &info) {
                           return std::string(info.param == DRAWING_PER_CELL ? "PerCell"
                                                                            : "Batched");
                         });

} // namespace
} // namespace vn
