#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <SFML/Graphics.hpp>

#include "support/RandomCells.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

/// A window size in pixels and its grid in cells.
struct WindowShape {
  int width;
  int height;
  int columns;
  int rows;
};

const WindowShape DEFAULT_WINDOW = {1024, 768, 80, 24};

/// What a scene draws in one frame, through the graphics manager.
using Scene = std::function<void(GraphicsManager &)>;

/// How far the painted picture may be from the per-cell one. The two lay
/// the same rectangles on the same pixels and the same glyphs in the same
/// places, but rasterise the glyphs apart (stb_truetype's outlines against
/// FreeType's hinted ones), so antialiased edges differ: on average over the
/// window by at most MOST_MEAN_LEVELS a channel, and by more than
/// FAR_LEVELS on at most one pixel in FAR_PIXELS_PER. A glyph or rectangle a
/// pixel out of place, a lost cell or a wrong colour goes far beyond both.
const double MOST_MEAN_LEVELS = 20;
const int FAR_LEVELS = 128;
const std::size_t FAR_PIXELS_PER = 10;

/// Two frames of a scene; the second one is compared.
struct DrawingCase {
  std::string name;
  WindowShape window;
  Scene scene;
  /// What the first frame draws; without one, every byte and then the scene.
  Scene first_frame = nullptr;
};

void PrintTo(const DrawingCase &drawing_case, std::ostream *out) {
  *out << drawing_case.name;
}

/// Every byte value in turn, in every colour and a few unsupported ones, so
/// that wide glyphs spill over their neighbours everywhere.
void fullScreen(GraphicsManager &graphics) {
  const int colors = 10;
  for (int y = 0; y < graphics.getVerticalChars(); y++) {
    for (int x = 0; x < graphics.getHorizontalChars(); x++) {
      int cell = y * graphics.getHorizontalChars() + x;
      graphics.drawCh(Position(x, y), static_cast<char>(cell % 256),
                      static_cast<Color>(cell % colors));
    }
  }
}

/// Wide glyphs reach into the next cell; a later cell's rectangle covers the
/// part that spilled, in the frame's background colour and in another.
void spillingGlyphs(GraphicsManager &graphics) {
  graphics.setBackgroundColor(BLUE);
  graphics.drawText(Position(2, 2), "WMW@%&mw#QQ", ALIGN_LEFT, YELLOW);
  graphics.drawText(Position(3, 2), "    ", ALIGN_LEFT, WHITE);
  graphics.drawText(Position(2, 4), "W W M M @ @", ALIGN_LEFT, RED);
  graphics.drawText(Position(3, 4), "Iy", ALIGN_LEFT, GREEN);
  graphics.setBackgroundColor(BLACK);
  graphics.drawText(Position(6, 4), "gjpq", ALIGN_LEFT, CYAN);
  graphics.drawText(Position(6, 5), "WMWM", ALIGN_LEFT, MAGENTA);
  graphics.drawText(Position(20, 10), "MMMMMMMMMM", ALIGN_RIGHT, WHITE);
  graphics.drawText(Position(15, 11), "__________", ALIGN_CENTER, WHITE);
}

/// Transparent frame characters leave whatever is under them.
void transparentFrames(GraphicsManager &graphics) {
  graphics.drawText(Position(10, 5), "WWWWWWWW", ALIGN_LEFT, RED);
  graphics.drawText(Position(10, 6), "########", ALIGN_LEFT, GREEN);
  graphics.drawSpriteFrame(Position(13, 6), Frame(4, 2, "M..M.MM."), true, YELLOW, '.');
  graphics.drawSpriteFrame(Position(20, 6), Frame(3, 3, "W W W W W"), false, CYAN, ' ');
  graphics.drawSpriteFrame(Position(30, 6), Frame(3, 3, "W W W W W"), false, CYAN, 0);
  graphics.drawSpriteFrame(Position(13, 5), Frame(2, 1, " M"), false, BLUE, ' ');
}

/// An unsupported colour draws in the colour of the last supported one.
void unsupportedColors(GraphicsManager &graphics) {
  graphics.drawCh(Position(1, 1), 'A', static_cast<Color>(8));
  graphics.drawText(Position(3, 1), "red", ALIGN_LEFT, RED);
  graphics.drawText(Position(3, 2), "still red", ALIGN_LEFT, static_cast<Color>(-1));
  graphics.drawText(Position(3, 3), "green", ALIGN_LEFT, GREEN);
  graphics.drawSpriteFrame(Position(3, 4), Frame(2, 2, "abcd"), false, static_cast<Color>(99), 0);
}

/// Rectangles take the background colour of the moment they are drawn; the
/// frame is cleared to the one set last.
void backgroundChangedMidFrame(GraphicsManager &graphics) {
  const Color backgrounds[] = {GREEN, BLACK, RED, WHITE, BLACK};
  int row = 1;
  for (Color background : backgrounds) {
    graphics.setBackgroundColor(background);
    graphics.drawText(Position(5, row), "Mixed @ rows", ALIGN_LEFT, BLUE);
    graphics.drawText(Position(6, row + 1), "  ", ALIGN_LEFT, BLUE);
    row += 3;
  }
  graphics.setBackgroundColor(CYAN);
}

/// Cells partly or wholly outside the window.
void outsideTheWindow(GraphicsManager &graphics) {
  const int right = graphics.getHorizontalChars();
  const int bottom = graphics.getVerticalChars();
  const Position places[] = {
      Position(-1, 5),         Position(right, 3),      Position(5, -1),
      Position(5, bottom),     Position(-1, -1),        Position(right - 1, bottom - 1),
      Position(right, bottom), Position(-500, 40),      Position(2000000, -3000000),
      Position(right - 1, 0),  Position(0, bottom - 1),
  };
  for (const Position &place : places) {
    graphics.drawCh(place, 'W', MAGENTA);
  }
  graphics.drawText(Position(right - 3, 10), "WWWWWW", ALIGN_LEFT, YELLOW);
  graphics.drawText(Position(2, 10), "WWWWWW", ALIGN_RIGHT, YELLOW);
}

/// What a game draws straight on the window lands between the characters
/// drawn before and after it.
void straightOnTheWindow(GraphicsManager &graphics) {
  graphics.drawText(Position(4, 4), "under the square", ALIGN_LEFT, GREEN);
  sf::RectangleShape square(sf::Vector2f(120, 90));
  square.setPosition(60, 110);
  square.setFillColor(sf::Color(200, 100, 50, 160));
  graphics.getWindow()->draw(square);
  graphics.drawText(Position(6, 5), "over the square", ALIGN_LEFT, WHITE);
  graphics.drawText(Position(6, 4), "  ", ALIGN_LEFT, WHITE);
}

/// A game that moves the window's own view by a fraction of a pixel: positions
/// are no longer the window's pixels, so nothing may be left out as unseen or
/// cut at what would be whole pixels. The view
/// is set in the first of the two frames only, so that the compared frame
/// does not hand the window out and must see the view for itself.
void movedWindowView(GraphicsManager &graphics) {
  static int frames = 0;
  if (frames++ % 2 == 0) {
    graphics.getWindow()->setView(sf::View(sf::FloatRect(-100.5f, -64.5f, 1024, 768)));
  }
  fullScreen(graphics);
  outsideTheWindow(graphics);
  graphics.drawText(Position(30, 8), "    ", ALIGN_LEFT, WHITE);
}

/// Everything through a view that does not start at the world's corner.
void throughTheView(GraphicsManager &graphics) {
  WorldManager &world = WorldManager::getInstance();
  world.setBoundary(Box(Position(0, 0), 300, 100));
  world.setView(Box(Position(37, 11), graphics.getHorizontalChars(), graphics.getVerticalChars()));
  graphics.drawSpriteFrame(Position(40, 13), Frame(3, 2, "/^\\|_|"), true, WHITE, 0);
  graphics.drawText(Position(50, 20), "view", ALIGN_CENTER, GREEN);
}

/// Each cell of a frame drawn at random from `seed`: any byte in any colour
/// (unsupported ones too), on any background, often over another cell and
/// sometimes partly or wholly outside the window, with now and then a line
/// of text.
Scene randomScene(unsigned int seed) {
  return [seed](GraphicsManager &graphics) {
    std::mt19937 random(seed);
    const int margin = 3;
    std::uniform_int_distribution<int> column(-margin, graphics.getHorizontalChars() + margin);
    std::uniform_int_distribution<int> row(-margin, graphics.getVerticalChars() + margin);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> color(-1, 9);
    std::uniform_int_distribution<int> background(BLACK, WHITE);
    std::uniform_int_distribution<int> choice(0, 19);
    const int cells = 2 * graphics.getHorizontalChars() * graphics.getVerticalChars();
    for (int cell = 0; cell < cells; cell++) {
      const Position place(column(random), row(random));
      const int what = choice(random);
      if (what == 0) {
        graphics.setBackgroundColor(static_cast<Color>(background(random)));
      } else if (what == 1) {
        const std::string text = {static_cast<char>(byte(random)), static_cast<char>(byte(random)),
                                  static_cast<char>(byte(random))};
        graphics.drawText(place, text, ALIGN_LEFT, static_cast<Color>(color(random)));
      } else {
        graphics.drawCh(place, static_cast<char>(byte(random)), static_cast<Color>(color(random)));
      }
    }
  };
}

/// A run of code points, first and last.
struct CodePoints {
  std::uint32_t first;
  std::uint32_t last;
};

/// The characters beyond ASCII that the font has: Latin-1, Greek, arrows, box
/// drawing, blocks and shades, and the replacement character.
const CodePoints UNICODE_RUNS[] = {
    {0x00A1, 0x00FF}, {0x0391, 0x03A9}, {0x03B1, 0x03C9},
    {0x2190, 0x2199}, {0x2500, 0x259F}, {0xFFFD, 0xFFFD},
};

std::vector<std::uint32_t> unicodeCharacters() {
  std::vector<std::uint32_t> characters;
  for (const CodePoints &run : UNICODE_RUNS) {
    for (std::uint32_t code_point = run.first; code_point <= run.last; code_point++) {
      characters.push_back(code_point);
    }
  }
  return characters;
}

/// Draws any character in any colour on a background of its own at cell
/// (x, y) of the window, straight on the surface, placed as drawCh places one.
void drawCell(GraphicsManager &graphics, int x, int y, std::uint32_t code_point, Rgb color,
              Rgb background) {
  const test::WindowGrid grid = {graphics.getHorizontalPixels(), graphics.getVerticalPixels(),
                                 graphics.getHorizontalChars(), graphics.getVerticalChars()};
  graphics.getSurface()->draw(test::cellInGrid(grid, x, y, code_point, color, background));
}

const Rgb BLACK_RGB = {0, 0, 0};
// ASCII's printable characters, from '!' on.
const std::uint32_t FIRST_PRINTABLE = '!';
const std::uint32_t PRINTABLE_COUNT = 94;

/// Every character beyond ASCII in turn, on the cleared black, in colours of
/// every kind: a fresh font page grows several times over while one batch
/// queues them.
void unicodeScene(GraphicsManager &graphics) {
  const std::vector<std::uint32_t> characters = unicodeCharacters();
  const int columns = graphics.getHorizontalChars();
  for (std::size_t index = 0; index < characters.size(); index++) {
    const int cell = static_cast<int>(index);
    const std::uint8_t shade = static_cast<std::uint8_t>(cell * 37);
    drawCell(graphics, cell % columns, cell / columns, characters[index],
             {255, shade, static_cast<std::uint8_t>(255 - shade)}, BLACK_RGB);
  }
}

/// Colours of any value, the character's and its cell's own, the cleared
/// black among the backgrounds, over the whole window.
void rgbColorsScene(GraphicsManager &graphics) {
  const std::vector<std::uint32_t> characters = unicodeCharacters();
  const int columns = graphics.getHorizontalChars();
  for (int y = 0; y < graphics.getVerticalChars(); y++) {
    for (int x = 0; x < columns; x++) {
      const int cell = y * columns + x;
      const Rgb color = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(255 - y * 9),
                         static_cast<std::uint8_t>(cell * 7)};
      const Rgb background =
          cell % 5 == 0 ? BLACK_RGB
                        : Rgb{static_cast<std::uint8_t>(cell * 11), static_cast<std::uint8_t>(y * 5),
                              static_cast<std::uint8_t>(x * 2)};
      const std::uint32_t code_point =
          cell % 2 == 0 ? FIRST_PRINTABLE + static_cast<std::uint32_t>(cell) % PRINTABLE_COUNT
                        : characters[static_cast<std::size_t>(cell) % characters.size()];
      drawCell(graphics, x, y, code_point, color, background);
    }
  }
}

/// The engine's own cells and cells of any character and colour at random
/// from `seed`, over each other and past the window's edges; some characters
/// are ones the font lacks, drawn as its missing-glyph box on both paths.
Scene randomUnicodeScene(unsigned int seed) {
  return [seed](GraphicsManager &graphics) {
    const std::vector<std::uint32_t> characters = unicodeCharacters();
    const std::uint32_t missing[] = {0x4E2D, 0x1F600, 0x10FFFF};
    std::mt19937 random(seed);
    const int margin = 3;
    std::uniform_int_distribution<int> column(-margin, graphics.getHorizontalChars() + margin);
    std::uniform_int_distribution<int> row(-margin, graphics.getVerticalChars() + margin);
    std::uniform_int_distribution<std::size_t> character(0, characters.size() - 1);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> choice(0, 19);
    // Braced lists are read left to right, arguments in no set order.
    const auto anyColor = [&]() {
      return Rgb{static_cast<std::uint8_t>(channel(random)),
                 static_cast<std::uint8_t>(channel(random)),
                 static_cast<std::uint8_t>(channel(random))};
    };
    const int cells = 2 * graphics.getHorizontalChars() * graphics.getVerticalChars();
    for (int cell = 0; cell < cells; cell++) {
      const Position place(column(random), row(random));
      const int what = choice(random);
      const std::uint32_t code_point =
          what == 1 ? missing[channel(random) % std::size(missing)] : characters[character(random)];
      const Rgb color = anyColor();
      const Rgb background = what < 8 ? BLACK_RGB : anyColor();
      if (what == 0) {
        graphics.drawCh(place, static_cast<char>(FIRST_PRINTABLE + code_point % PRINTABLE_COUNT),
                        static_cast<Color>(color.red % 8));
      } else {
        drawCell(graphics, place.getX(), place.getY(), code_point, color, background);
      }
    }
  };
}

/// A view set on the window, as a share of the window's size and a move in
/// pixels: unless the share is a power of two, positions no longer land on
/// the window's pixels in the same steps.
struct WindowView {
  const char *name;
  float left;
  float top;
  float width_share;
  float height_share;
  float rotation;
};

/// Sets `view` on the window, then draws `scene`: the compared second frame
/// keeps the view without being handed the window.
Scene settingWindowView(const WindowView &view, const Scene &scene) {
  return [view, scene](GraphicsManager &graphics) {
    sf::RenderWindow &window = *graphics.getWindow();
    const sf::Vector2f size(window.getSize());
    sf::View shown(
        sf::FloatRect(view.left, view.top, size.x * view.width_share, size.y * view.height_share));
    shown.setRotation(view.rotation);
    window.setView(shown);
    scene(graphics);
  };
}

void fullScreenAndOutside(GraphicsManager &graphics) {
  fullScreen(graphics);
  outsideTheWindow(graphics);
}

const WindowShape LARGE_WINDOW = {1280, 960, 100, 30};
const WindowShape SMALL_WINDOW = {800, 600, 80, 24};
const WindowShape TINY_WINDOW = {640, 480, 80, 24};
const WindowShape FULL_HD_WINDOW = {1920, 1080, 160, 45};
const WindowShape ODD_WINDOW = {1000, 700, 97, 31};

struct NamedShape {
  const char *name;
  WindowShape window;
};

/// Every shape users run: cells of whole pixels and of fractions of one.
const NamedShape SHAPES[] = {
    {"Default", DEFAULT_WINDOW}, {"Large", LARGE_WINDOW},    {"Small", SMALL_WINDOW},
    {"Tiny", TINY_WINDOW},       {"FullHd", FULL_HD_WINDOW}, {"Odd", ODD_WINDOW},
};

const WindowView VIEWS[] = {
    {"SlightlySmallerView", 0, 0, 0.999f, 0.999f, 0},
    {"SlightlySmallerViewMovedBySubpixels", -0.37f, 0.29f, 0.999f, 1.0f, 0},
    {"MovedView", -100.33f, 17.6f, 1, 1, 0},
    {"ZoomedInView", 0, 0, 0.5f, 0.5f, 0},
    {"ZoomedOutView", 0, 0, 2, 2, 0},
    {"TurnedView", 0, 0, 1, 1, 90},
};

const unsigned int SEEDS[] = {1, 2, 3};

// The first frame leaves its glyphs on the font's page, and where each glyph
// lies there changes how its edges sample: these start from a fresh page.
void percentSign(GraphicsManager &graphics) {
  graphics.drawCh(Position(0, 0), '%', WHITE);
}

void offScreenXThenW(GraphicsManager &graphics) {
  graphics.drawCh(Position(-5, -5), 'x', WHITE);
  graphics.drawCh(Position(93, 2), 'W', WHITE);
}

void offScreenXAndAmpersand(GraphicsManager &graphics) {
  graphics.drawCh(Position(-5, -5), 'x', WHITE);
  graphics.drawCh(Position(-5, -5), '&', WHITE);
}

void ampersand(GraphicsManager &graphics) {
  graphics.drawCh(Position(94, 2), '&', WHITE);
}

std::vector<DrawingCase> drawingCases() {
  std::vector<DrawingCase> cases = {
      {"FullScreenOfEveryByteAndColor", DEFAULT_WINDOW, fullScreen},
      {"WideGlyphsUnderLaterRectangles", DEFAULT_WINDOW, spillingGlyphs},
      {"TransparentFrameCharacters", DEFAULT_WINDOW, transparentFrames},
      {"UnsupportedColors", DEFAULT_WINDOW, unsupportedColors},
      {"BackgroundColorChangedMidFrame", DEFAULT_WINDOW, backgroundChangedMidFrame},
      {"CharactersOutsideTheWindow", DEFAULT_WINDOW, outsideTheWindow},
      {"DrawingStraightOnTheWindow", DEFAULT_WINDOW, straightOnTheWindow},
      {"ThroughTheView", DEFAULT_WINDOW, throughTheView},
      {"MovedWindowView", DEFAULT_WINDOW, movedWindowView},
      {"LargeWindowFullScreen", LARGE_WINDOW, fullScreen},
      {"LargeWindowSpillingGlyphs", LARGE_WINDOW, spillingGlyphs},
      {"LargeWindowOutside", LARGE_WINDOW, outsideTheWindow},
      {"SmallWindowFullScreen", SMALL_WINDOW, fullScreen},
      {"SmallWindowSpillingGlyphs", SMALL_WINDOW, spillingGlyphs},
      {"SmallWindowBackgroundChanges", SMALL_WINDOW, backgroundChangedMidFrame},
      {"SmallWindowOutside", SMALL_WINDOW, outsideTheWindow},
      {"UnicodeCharacters", DEFAULT_WINDOW, unicodeScene},
      {"UnicodeCharactersGrowingAFreshPage", DEFAULT_WINDOW, unicodeScene, percentSign},
      {"RgbColorsOnCellBackgrounds", DEFAULT_WINDOW, rgbColorsScene},
      {"RandomUnicodeScene", DEFAULT_WINDOW, randomUnicodeScene(SEEDS[0])},

      {"FullHdWindowFullScreen", FULL_HD_WINDOW, fullScreen},
      {"FullHdWindowSpillingGlyphs", FULL_HD_WINDOW, spillingGlyphs},
      {"FullHdWindowOutside", FULL_HD_WINDOW, outsideTheWindow},
      {"OddWindowFullScreen", ODD_WINDOW, fullScreen},
      {"OddWindowSpillingGlyphs", ODD_WINDOW, spillingGlyphs},
      {"OddWindowOutside", ODD_WINDOW, outsideTheWindow},
      {"OddWindowWAfterAFreshPage", ODD_WINDOW, offScreenXThenW, percentSign},
      {"FullHdWindowAmpersandAfterAFreshPage", FULL_HD_WINDOW, ampersand, offScreenXAndAmpersand},
  };
  for (const NamedShape &shape : SHAPES) {
    for (unsigned int seed : SEEDS) {
      cases.push_back({shape.name + std::string("WindowRandomScene") + std::to_string(seed),
                       shape.window, randomScene(seed)});
    }
    for (const WindowView &view : VIEWS) {
      cases.push_back({shape.name + std::string("Window") + view.name, shape.window,
                       fullScreenAndOutside, settingWindowView(view, fullScreenAndOutside)});
    }
    const WindowView &fractional_view = VIEWS[1];
    cases.push_back({shape.name + std::string("WindowRandomSceneThrough") + fractional_view.name,
                     shape.window, randomScene(SEEDS[0]),
                     settingWindowView(fractional_view, randomScene(SEEDS[0]))});
  }
  return cases;
}

/// The window's back buffer as drawn so far.
sf::Image captureWindow(GraphicsManager &graphics) {
  sf::RenderWindow &window = *graphics.getWindow();
  sf::Texture texture;
  texture.create(window.getSize().x, window.getSize().y);
  texture.update(window);
  return texture.copyToImage();
}

std::string describe(sf::Color color) {
  return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) +
         "," + std::to_string(color.a);
}

/// How far two pictures of one size are apart, with the first few pixels
/// that are far apart described.
struct Difference {
  double mean_levels = 0;
  std::size_t far_pixels = 0;
  std::string first_far_ones;
};

Difference compare(const sf::Image &first, const sf::Image &second) {
  Difference difference;
  const std::size_t described = 5;
  double levels = 0;
  for (unsigned int y = 0; y < first.getSize().y; y++) {
    for (unsigned int x = 0; x < first.getSize().x; x++) {
      const sf::Color a = first.getPixel(x, y);
      const sf::Color b = second.getPixel(x, y);
      const int steps[] = {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
      levels += steps[0] + steps[1] + steps[2];
      if (*std::max_element(std::begin(steps), std::end(steps)) <= FAR_LEVELS) {
        continue;
      }
      if (difference.far_pixels++ < described) {
        difference.first_far_ones += "(" + std::to_string(x) + "," + std::to_string(y) +
                                     "): " + describe(a) + " vs " + describe(b) + "; ";
      }
    }
  }
  const double channels = 3.0 * first.getSize().x * first.getSize().y;
  difference.mean_levels = levels / channels;
  return difference;
}

/// Pixels other than the top-left one's colour: something was drawn.
std::size_t pixelsUnlike(const sf::Image &image, sf::Color color) {
  std::size_t count = 0;
  for (unsigned int y = 0; y < image.getSize().y; y++) {
    for (unsigned int x = 0; x < image.getSize().x; x++) {
      count += image.getPixel(x, y) != color ? 1 : 0;
    }
  }
  return count;
}

class DrawingPathTest : public ::testing::TestWithParam<DrawingCase> {
protected:
  void SetUp() override { ASSERT_EQ(test::startLog(), 0); }
  void TearDown() override { test::stopLog(); }

  /// The second of two frames of the scene, drawn along `path`: the first one
  /// leaves a picture that the engine's clear must take away, as in a game.
  sf::Image draw(DrawingPath path) {
    const WindowShape &shape = GetParam().window;
    Config &config = Config::getInstance();
    config.setDrawingPath(path);
    config.setWindowHorizontalPixels(shape.width);
    config.setWindowVerticalPixels(shape.height);
    config.setWindowHorizontalChars(shape.columns);
    config.setWindowVerticalChars(shape.rows);
    WorldManager &world = WorldManager::getInstance();
    GraphicsManager &graphics = GraphicsManager::getInstance();
    EXPECT_EQ(world.startUp(), 0);
    EXPECT_EQ(graphics.startUp(), 0);
    graphics.setBackgroundColor(BLACK);
    graphics.refreshDisplay();
    drawFirstFrame(graphics);
    graphics.refreshDisplay();
    GetParam().scene(graphics);
    sf::Image image = captureWindow(graphics);
    graphics.shutDown();
    world.shutDown();
    return image;
  }

  void drawFirstFrame(GraphicsManager &graphics) {
    if (GetParam().first_frame) {
      GetParam().first_frame(graphics);
      return;
    }
    fullScreen(graphics);
    GetParam().scene(graphics);
  }

  test::TestRunDir run_dir;
};

TEST_P(DrawingPathTest, PaintingMatchesPerCellDrawingWithinTheRasterisersDifference) {
  const sf::Image per_cell = draw(DRAWING_PER_CELL);
  const sf::Image painted = draw(DRAWING_PAINTED);

  ASSERT_GT(pixelsUnlike(per_cell, per_cell.getPixel(0, 0)), 0u) << "the scene drew nothing";
  ASSERT_EQ(per_cell.getSize(), painted.getSize());
  const Difference difference = compare(per_cell, painted);
  const std::size_t window_pixels = std::size_t{per_cell.getSize().x} * per_cell.getSize().y;
  EXPECT_LE(difference.mean_levels, MOST_MEAN_LEVELS);
  EXPECT_LE(difference.far_pixels, window_pixels / FAR_PIXELS_PER) << difference.first_far_ones;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawingPathTest, ::testing::ValuesIn(drawingCases()),
                         [](const ::testing::TestParamInfo<DrawingCase> &info) {
                           return info.param.name;
                         });

} // namespace
} // namespace vn
