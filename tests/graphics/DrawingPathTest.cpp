#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <SFML/Graphics.hpp>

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

struct DrawingCase {
  const char *name;
  WindowShape window;
  Scene scene;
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

const WindowShape LARGE_WINDOW = {1280, 960, 100, 30};
const WindowShape SMALL_WINDOW = {800, 600, 80, 24};

const DrawingCase DRAWING_CASES[] = {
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
};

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

/// The pixels that differ, with the first few of them described.
struct Difference {
  std::size_t pixels = 0;
  std::string first_ones;
};

Difference compare(const sf::Image &first, const sf::Image &second) {
  Difference difference;
  if (first.getSize() != second.getSize()) {
    difference.pixels = SIZE_MAX;
    return difference;
  }
  const std::size_t described = 5;
  for (unsigned int y = 0; y < first.getSize().y; y++) {
    for (unsigned int x = 0; x < first.getSize().x; x++) {
      sf::Color a = first.getPixel(x, y);
      sf::Color b = second.getPixel(x, y);
      if (a == b) {
        continue;
      }
      if (difference.pixels++ < described) {
        difference.first_ones += "(" + std::to_string(x) + "," + std::to_string(y) +
                                 "): " + describe(a) + " vs " + describe(b) + "; ";
      }
    }
  }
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
    fullScreen(graphics);
    GetParam().scene(graphics);
    graphics.refreshDisplay();
    GetParam().scene(graphics);
    sf::Image image = captureWindow(graphics);
    graphics.shutDown();
    world.shutDown();
    return image;
  }

  test::TestRunDir run_dir;
};

TEST_P(DrawingPathTest, BatchedDrawingMatchesPerCellDrawingPixelForPixel) {
  const sf::Image per_cell = draw(DRAWING_PER_CELL);
  const sf::Image batched = draw(DRAWING_BATCHED);

  ASSERT_GT(pixelsUnlike(per_cell, per_cell.getPixel(0, 0)), 0u) << "the scene drew nothing";
  const Difference difference = compare(per_cell, batched);
  EXPECT_EQ(difference.pixels, 0u) << difference.first_ones;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawingPathTest, ::testing::ValuesIn(DRAWING_CASES),
                         [](const ::testing::TestParamInfo<DrawingCase> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace vn
