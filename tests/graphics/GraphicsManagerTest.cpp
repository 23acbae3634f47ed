/*
 * Draws characters, text, sprite frames and objects into a real SFML window, then reads the pixels
 * back and reduces them to the grid cells that hold a given exact color, which are compared with
 * the expected cells. Other tests check return codes, getters and log lines. The managers are
 * singletons shared by the whole process, so the fixture starts the log and the world before each
 * test and shuts everything down after it. A drawing has to be captured before refreshDisplay(),
 * which clears the window to the background color once it has shown it.
 */
#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// The default window: 1024 x 768 pixels in 80 x 24 cells.
const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
// 1024 pixels do not divide evenly by 80 columns: a cell is 12.8 pixels wide, so columns start on
// varying fractions of a pixel, while rows are exactly 32 pixels high.
const int COLUMNS = 80;
const int ROWS = 24;

// A glyph that stays inside its own cell at the default cell size.
const char GLYPH = 'I';

/// What has been drawn since the last refresh, read back from the window.
sf::Image captureWindow() {
  sf::RenderWindow &window = *GraphicsManager::getInstance().getWindow();
  sf::Texture texture;
  // The texture needs the window's size before update() can copy the window's contents into it.
  texture.create(window.getSize().x, window.getSize().y);
  texture.update(window);
  return texture.copyToImage();
}

/// Calls `visit(x, y)` for every pixel of exactly `color`. Antialiased edges
/// blend into the background, so only a glyph's solid strokes count.
template <typename Visit>
void forEachPixelOf(const sf::Image &image, sf::Color color, Visit visit) {
  for (unsigned int y = 0; y < image.getSize().y; y++) {
    for (unsigned int x = 0; x < image.getSize().x; x++) {
      if (image.getPixel(x, y) == color) {
        visit(static_cast<int>(x), static_cast<int>(y));
      }
    }
  }
}

/// The cells holding at least one pixel of `color`.
Cells cellsInColor(const sf::Image &image, sf::Color color) {
  Cells cells;
  forEachPixelOf(image, color, [&cells](int x, int y) {
    // Multiplying before dividing keeps the 12.8 pixel cell width exact in integers: x = 63 gives
    // 5040 / 1024 = 4 and x = 64 gives 5120 / 1024 = 5, the first pixel of column 5.
    cells.insert({x * COLUMNS / WINDOW_WIDTH, y * ROWS / WINDOW_HEIGHT});
  });
  return cells;
}

/// What one `xdotool search --pid` printed: whether it listed a window, and
/// whether an X error stopped it. xdotool gives up at the first X error, and
/// the X server sends one when a window of another client (another test on
/// the same server) goes while the search walks the windows.
struct PidSearch {
  // Both flags can be set by one search, if a window was listed before the error came. Both stay
  // false when the search ended normally without a match or could not be run.
  bool found = false;
  bool stopped_by_error = false;
};

// Runs one search in a shell and sorts its output lines by how they begin. If the shell cannot be
// started the result has neither flag set, which the caller takes as a final "not found" and does
// not retry.
PidSearch searchWindowsOf(pid_t pid) {
  // The error stream is joined to the output so that X errors arrive through the same pipe as the
  // window ids, and the timeout keeps a hanging search from blocking the test for more than about
  // 10 seconds.
  const std::string command =
      "env -u LD_PRELOAD timeout 10 xdotool search --pid " + std::to_string(pid) + " 2>&1";
  PidSearch search;
  FILE *output = popen(command.c_str(), "r");
  if (output == nullptr) {
    return search;
  }
  char line[256];
  while (std::fgets(line, sizeof line, output) != nullptr) {
    // Window ids are printed as decimal numbers, one to a line, so a leading digit marks a match.
    // Other lines are ignored.
    if (std::strncmp(line, "X Error", 7) == 0) {
      search.stopped_by_error = true;
    } else if (std::isdigit(static_cast<unsigned char>(line[0])) != 0) {
      search.found = true;
    }
  }
  pclose(output);
  return search;
}

/// Whether xdotool finds a window of `pid`, searching again (for up to half a
/// minute) only while other clients' windows stop the search before its end.
bool xdotoolFindsAWindowOf(pid_t pid) {
  // The deadline is only looked at between searches, so a search begun just before it may still
  // run to its own 10 second limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  PidSearch search = searchWindowsOf(pid);
  // A found window ends the loop even if an error followed it. A search that ended without an
  // error is a reliable "no" and is not repeated.
  while (!search.found && search.stopped_by_error && std::chrono::steady_clock::now() < deadline) {
    search = searchWindowsOf(pid);
  }
  return search.found;
}

/// The smallest rectangle holding every pixel of `color`.
sf::IntRect boundsOfColor(const sf::Image &image, sf::Color color) {
  // The starting values lose to the first matching pixel. With no match left and top stay at
  // INT_MAX and the computed width and height come out negative, so position checks on the result
  // fail instead of passing by chance.
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  forEachPixelOf(image, color, [&](int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  });
  // The right and bottom edges are inclusive, hence the + 1: pixels 52 to 64 make a width of 13.
  return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

/// The pixel of cell (x, y) that `across` and `down` pixels from its corner.
sf::Color cellPixel(const sf::Image &image, int x, int y, int across, int down) {
  // The corner is rounded down to a whole pixel: column 4 starts at 4 * 1024 / 80 = 51, not 51.2.
  // The resulting pixel has to lie inside the image, as getPixel() does not check its arguments.
  return image.getPixel(static_cast<unsigned int>(x * WINDOW_WIDTH / COLUMNS + across),
                        static_cast<unsigned int>(y * WINDOW_HEIGHT / ROWS + down));
}

// Inside every glyph of a block and every background rectangle at the
// default cell size; below the letters but above the next row.
const int CELL_MIDDLE_ACROSS = 6;
const int CELL_MIDDLE_DOWN = 16;
const int BELOW_THE_LETTERS = 29;

sf::Color cellMiddle(const sf::Image &image, int x, int y) {
  return cellPixel(image, x, y, CELL_MIDDLE_ACROSS, CELL_MIDDLE_DOWN);
}

// The alpha is left at SFML's default of 255, fully opaque, which matters because comparing
// sf::Color values includes alpha.
sf::Color sfmlColor(Rgb rgb) {
  return sf::Color(rgb.red, rgb.green, rgb.blue);
}

// Both ends are inclusive: cellRange(2, 4, 2, 2) is the three cells (2, 2), (3, 2) and (4, 2).
Cells cellRange(int first_x, int last_x, int first_y, int last_y) {
  Cells cells;
  for (int y = first_y; y <= last_y; y++) {
    for (int x = first_x; x <= last_x; x++) {
      cells.insert({x, y});
    }
  }
  return cells;
}

// Starts the log and the world but not the graphics, so that a test can change the configuration
// first or look at the manager in its stopped state.
class GraphicsManagerTest : public ::testing::Test {
protected:
  // The log comes first so that what the managers write from here on can be looked up. A failed
  // assertion here makes googletest skip the test body, but TearDown() still runs.
  void SetUp() override {
    ASSERT_EQ(test::startLog(), 0);
    ASSERT_EQ(WorldManager::getInstance().startUp(), 0);
  }

  // Stops things in the reverse order of their start. shutDown() is also reached here when the
  // graphics never started, failed to start or were already shut down by the test.
  void TearDown() override {
    GraphicsManager::getInstance().shutDown();
    WorldManager::getInstance().shutDown();
    test::stopLog();
  }

  // As a member it is constructed before SetUp() and destroyed after TearDown(), so it outlives
  // the log and both managers' running time in each test.
  test::TestRunDir run_dir;
  GraphicsManager &graphics = GraphicsManager::getInstance();
};

/// Started with a real window of the default size.
class GraphicsWindowTest : public GraphicsManagerTest {
protected:
  void SetUp() override {
    // The base set-up has to come first, since start-up writes to the log.
    GraphicsManagerTest::SetUp();
    ASSERT_EQ(graphics.startUp(), 0);
  }
};

TEST_F(GraphicsManagerTest, RefusesToDrawBeforeStartUp) {
  EXPECT_EQ(graphics.getHorizontalChars(), 0);
  EXPECT_EQ(graphics.getVerticalChars(), 0);
  EXPECT_EQ(graphics.getHorizontalPixels(), 0);
  EXPECT_EQ(graphics.getVerticalPixels(), 0);
  EXPECT_EQ(graphics.getWindow(), nullptr);

  EXPECT_EQ(graphics.drawCh(Position(1, 1), GLYPH, RED), -1);
  EXPECT_EQ(graphics.drawText(Position(1, 1), "text", ALIGN_LEFT, RED), -1);
  EXPECT_EQ(graphics.drawSpriteFrame(Position(1, 1), Frame(1, 1, "I"), false, RED, 0), -1);
  EXPECT_EQ(graphics.refreshDisplay(), -1);
  EXPECT_TRUE(test::logContains("GraphicsManager not started!"));
}

// The window is opened before the font is loaded, so a missing font leaves getWindow() non-null
// while isStarted() is false. A window pointer alone therefore does not mean that drawing works.
TEST_F(GraphicsManagerTest, MissingFontLeavesTheWindowOpenAndTheManagerStopped) {
  Config::getInstance().setFontFile("missing.ttf");

  // Only start-up runs under the capture: the reason for the failure has to reach the terminal as
  // well as the log.
  testing::internal::CaptureStderr();
  EXPECT_EQ(graphics.startUp(), -1);
  std::string terminal = testing::internal::GetCapturedStderr();

  const std::string reason = "GraphicsManager::startUp(): Unable to load font from file "
                             "'missing.ttf'.";
  EXPECT_TRUE(test::logContains(reason));
  EXPECT_NE(terminal.find(reason), std::string::npos) << terminal;
  EXPECT_NE(graphics.getWindow(), nullptr);
  EXPECT_FALSE(graphics.isStarted());
  EXPECT_EQ(graphics.drawCh(Position(1, 1), GLYPH, RED), -1);
}

TEST_F(GraphicsManagerTest, FindsTheEnginesFontWhenTheWorkingDirectoryHasNone) {
  // remove() just returns false if there is no such file, so the test does not depend on a font
  // having been put there.
  std::filesystem::remove(FONT_FILE_DEFAULT);

  EXPECT_EQ(graphics.startUp(), 0);
}

// Each row breaks a limit at a different place: both pixel sizes too small, both too large, no
// columns, too many rows. The window pointer has to stay null, unlike after a missing font,
// because the sizes are checked before the window is made.
TEST_F(GraphicsManagerTest, WindowSizesSetOutOfRangeByAGameAreRefusedBeforeAnyWindowOpens) {
  struct Row {
    int horizontal_pixels, vertical_pixels, horizontal_chars, vertical_chars;
  };
  const Row rows[] = {
      {0, 0, 80, 24}, {100000, 100000, 80, 24}, {1024, 768, 0, 24}, {1024, 768, 80, 100000}};
  Config &config = Config::getInstance();
  for (const Row &row : rows) {
    config.setWindowHorizontalPixels(row.horizontal_pixels);
    config.setWindowVerticalPixels(row.vertical_pixels);
    config.setWindowHorizontalChars(row.horizontal_chars);
    config.setWindowVerticalChars(row.vertical_chars);
    EXPECT_EQ(graphics.startUp(), -1);
    EXPECT_EQ(graphics.getWindow(), nullptr);
    EXPECT_FALSE(graphics.isStarted());
  }
  EXPECT_TRUE(test::logContains("GraphicsManager::startUp(): Window of 100000 x 100000 pixels and "
                                "80 x 24 cells not in range [1,16384] pixels and [1,1000] cells."));
}

TEST_F(GraphicsManagerTest, ClearsToTheConfiguredBackgroundColor) {
  LogManager::getInstance().setLogLevel(5);
  struct Case {
    int configured;
    sf::Color cleared;
  };
  const Case cases[] = {
      {9, sf::Color::Black}, // unsupported: SFML's default stays, start-up goes on
      {YELLOW, sf::Color::Yellow},
  };
  // The configured color is taken over during start-up, so every case needs a start of its own.
  // Without the shutDown() at the end the second startUp() would return 0 as already started and
  // keep the first color.
  for (const Case &c : cases) {
    Config::getInstance().setWindowBackgroundColor(c.configured);
    ASSERT_EQ(graphics.startUp(), 0);

    // Showing the still empty frame clears the next one, and that cleared frame is what the
    // capture reads.
    graphics.refreshDisplay();

    EXPECT_EQ(cellsInColor(captureWindow(), c.cleared), cellRange(0, COLUMNS - 1, 0, ROWS - 1))
        << "configured " << c.configured;
    graphics.shutDown();
  }
  sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  EXPECT_TRUE(test::logContains("GraphicsManager::startUp(): Window resolution (" +
                                std::to_string(desktop.width) + ", " +
                                std::to_string(desktop.height) + ") pixels"));
  EXPECT_TRUE(test::logContains("GraphicsManager::setBackgroundColor(): Color 9 not supported."));
}

// The steps run in order on one manager and build on each other. Configured values have no effect
// until start-up, which then replaces the RED set by hand with the configured MAGENTA. A
// background color can be set without a window, whereas a drawing path set without one is ignored.
TEST_F(GraphicsManagerTest, BackgroundColorAndDrawingPathReadBackAsSetOrConfigured) {
  Config &config = Config::getInstance();
  config.setWindowBackgroundColor(MAGENTA);
  config.setDrawingPath(DRAWING_PER_CELL);
  struct Step {
    const char *name;
    // Returns void because ASSERT_EQ, used in the start-up step, only compiles in a void function.
    // A failure there leaves just that lambda, and the loop goes on to the checks.
    std::function<void()> act;
    Color background;
    DrawingPath path;
  };
  const Step steps[] = {
      {"before start-up", [] {}, BLACK, DRAWING_PAINTED},
      {"background set", [this] { graphics.setBackgroundColor(RED); }, RED, DRAWING_PAINTED},
      {"unsupported background refused",
       [this] { graphics.setBackgroundColor(static_cast<Color>(WHITE + 1)); }, RED,
       DRAWING_PAINTED},
      {"path set without a window", [this] { graphics.setDrawingPath(DRAWING_PER_CELL); }, RED,
       DRAWING_PAINTED},
      {"started", [this] { ASSERT_EQ(graphics.startUp(), 0); }, MAGENTA, DRAWING_PER_CELL},
      {"path set in the window", [this] { graphics.setDrawingPath(DRAWING_PAINTED); }, MAGENTA,
       DRAWING_PAINTED},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(step.background, graphics.getBackgroundColor());
    EXPECT_EQ(step.path, graphics.getDrawingPath());
  }
}

TEST_F(GraphicsManagerTest, OpensItsWindowQuietlyAndNamedAfterTheProcess) {
  // SFML writes its complaints to the standard error stream through a stream
  // of its own, not std::cerr: the file descriptor is watched.
  testing::internal::CaptureStderr();
  // The result is kept and asserted only after the capture has ended: leaving the test in between
  // would keep the error stream captured.
  const int started = graphics.startUp();
  graphics.refreshDisplay();
  const std::string terminal = testing::internal::GetCapturedStderr();
  ASSERT_EQ(started, 0);

  EXPECT_EQ("", terminal);
  EXPECT_TRUE(xdotoolFindsAWindowOf(getpid()));
}

TEST_F(GraphicsWindowTest, OpensTheConfiguredWindow) {
  EXPECT_TRUE(graphics.isStarted());
  EXPECT_EQ(graphics.getHorizontalPixels(), WINDOW_WIDTH);
  EXPECT_EQ(graphics.getVerticalPixels(), WINDOW_HEIGHT);
  EXPECT_EQ(graphics.getHorizontalChars(), COLUMNS);
  EXPECT_EQ(graphics.getVerticalChars(), ROWS);
  sf::RenderWindow *window = graphics.getWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(window->getSize(), sf::Vector2u(WINDOW_WIDTH, WINDOW_HEIGHT));
}

TEST_F(GraphicsWindowTest, SecondStartUpKeepsTheWindow) {
  sf::RenderWindow *window = graphics.getWindow();

  // Starting twice counts as success, and the unchanged pointer shows that the window was not
  // replaced.
  EXPECT_EQ(graphics.startUp(), 0);

  EXPECT_TRUE(test::logContains("GraphicsManager::startUp(): Already started."));
  EXPECT_EQ(graphics.getWindow(), window);
}

TEST_F(GraphicsWindowTest, ShutDownClosesTheWindow) {
  // TearDown() calls shutDown() again after this, so stopping a stopped manager has to be
  // harmless.
  graphics.shutDown();

  EXPECT_EQ(graphics.getWindow(), nullptr);
  EXPECT_FALSE(graphics.isStarted());
  EXPECT_EQ(graphics.refreshDisplay(), -1);
}

TEST_F(GraphicsWindowTest, ConvertsBetweenCellsAndPixels) {
  LogManager::getInstance().setLogLevel(15);
  EXPECT_FLOAT_EQ(cellWidth(), 12.8f);
  EXPECT_FLOAT_EQ(cellHeight(), 32.0f);

  // Used in both directions: the first table converts spaces to pixels, the second pixels to
  // spaces, and the other member holds the expected result.
  struct Conversion {
    Position spaces;
    Position pixels;
  };
  // Fractions are cut off: one column is 12.8 pixels and gives 12, five are exactly 64, and -12.8
  // gives -12.
  const Conversion to_pixels[] = {
      {Position(1, 1), Position(12, 32)},
      {Position(5, 2), Position(64, 64)},
      {Position(-1, -1), Position(-12, -32)},
  };
  for (const Conversion &c : to_pixels) {
    EXPECT_EQ(spacesToPixels(c.spaces), c.pixels) << c.spaces.getX() << "," << c.spaces.getY();
  }
  // The same rounding the other way: pixel 100 is 100 / 12.8 = 7.8, column 7, and 100 / 32 = 3.1,
  // row 3. Pixel -13 is just past one whole cell, -1.02, and gives -1.
  const Conversion to_spaces[] = {
      {Position(7, 3), Position(100, 100)},
      {Position(0, 0), Position(-5, -5)}, // toward zero, not down
      {Position(10, 2), Position(130, 70)},
      {Position(-1, -1), Position(-13, -33)},
  };
  for (const Conversion &c : to_spaces) {
    EXPECT_EQ(pixelsToSpaces(c.pixels), c.spaces) << c.pixels.getX() << "," << c.pixels.getY();
  }
  EXPECT_TRUE(test::logContains("spacesToPixels(): spaces (5,2) = pixels (64,64)"));
  EXPECT_TRUE(test::logContains("pixelsToSpaces(): pixels (-5,-5) = spaces (0,0)"));
}

TEST_F(GraphicsWindowTest, CharactersLandInTheirCellsInTheirColors) {
  struct Case {
    Position world_pos;
    Color color;
  };
  // Includes the first and the last cell of the window. Each color is used once, so each can be
  // searched for on its own.
  const Case cases[] = {
      {Position(0, 0), RED},    {Position(5, 2), GREEN},    {Position(79, 23), YELLOW},
      {Position(40, 12), BLUE}, {Position(1, 20), MAGENTA}, {Position(70, 1), CYAN},
      {Position(30, 9), WHITE},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(graphics.drawCh(c.world_pos, GLYPH, c.color), 0);
  }
  sf::Image image = captureWindow();
  // Indexed by the Color value, so the order has to follow that enumeration. Black holds its place
  // but is not drawn, as it would not stand out from the black window.
  const sf::Color sfml_colors[] = {sf::Color::Black,  sf::Color::Red,  sf::Color::Green,
                                   sf::Color::Yellow, sf::Color::Blue, sf::Color::Magenta,
                                   sf::Color::Cyan,   sf::Color::White};
  for (const Case &c : cases) {
    // Comparing whole sets also catches strokes that spill into a neighboring cell or a glyph
    // drawn twice.
    EXPECT_EQ(cellsInColor(image, sfml_colors[c.color]),
              Cells({{c.world_pos.getX(), c.world_pos.getY()}}))
        << "color " << c.color;
  }
}

TEST_F(GraphicsWindowTest, DrawsWorldPositionsThroughTheView) {
  WorldManager &world = WorldManager::getInstance();
  world.setBoundary(Box(Position(0, 0), 200, 100));
  // The view's corner is subtracted from a world position: (53, 12) lands in window cell (53 - 50,
  // 12 - 10) = (3, 2).
  world.setView(Box(Position(50, 10), COLUMNS, ROWS));

  graphics.drawCh(Position(53, 12), GLYPH, RED);

  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red), Cells({{3, 2}}));
}

TEST_F(GraphicsWindowTest, BackgroundRectangleCoversWhatWasUnderIt) {
  // Setting the color does not repaint the window, which stays as last cleared. The only blue in
  // it is therefore the rectangle drawn behind the characters, which the bounds below rely on.
  graphics.setBackgroundColor(BLUE);
  graphics.drawCh(Position(4, 4), GLYPH, RED);
  // A space has no strokes of its own, so whatever hides the red glyph is the background
  // rectangle.
  graphics.drawCh(Position(4, 4), ' ', WHITE);

  sf::Image image = captureWindow();

  EXPECT_EQ(cellsInColor(image, sf::Color::Red), Cells());
  // Cell (4, 4) starts at pixel (51, 128); its rectangle, 12.8 x 31 pixels,
  // at (51 + 6.4 - 5, 128 + 16 - 12), covers pixels 52 to 64 and 132 to 162.
  sf::IntRect blue = boundsOfColor(image, sf::Color::Blue);
  // One pixel of tolerance allows for the fractional horizontal edges: the rectangle runs from
  // 52.4 to 65.2.
  EXPECT_NEAR(blue.left, 52, 1);
  EXPECT_NEAR(blue.left + blue.width - 1, 64, 1);
  EXPECT_NEAR(blue.top, 132, 1);
  EXPECT_NEAR(blue.top + blue.height - 1, 162, 1);
}

TEST_F(GraphicsWindowTest, TransparentCharacterLeavesItsCellUntouched) {
  struct Case {
    char transparent;
    Cells red_cells;
    Cells green_cells;
  };
  // A transparent character of 0 means that none is transparent.
  const Case cases[] = {
      // Skipped: the red glyph under it stays.
      {'.', Cells({{11, 5}}), Cells({{10, 5}, {12, 5}})},
      // No transparency: the green '.' and its rectangle cover it.
      {0, Cells(), cellRange(10, 12, 5, 5)},
  };
  for (const Case &c : cases) {
    graphics.setBackgroundColor(BLUE);
    graphics.drawCh(Position(11, 5), GLYPH, RED);
    graphics.drawSpriteFrame(Position(10, 5), Frame(3, 1, "I.I"), false, GREEN, c.transparent);

    sf::Image image = captureWindow();

    // Printed as a number because the character 0 would not show in the message.
    EXPECT_EQ(cellsInColor(image, sf::Color::Red), c.red_cells) << int(c.transparent);
    EXPECT_EQ(cellsInColor(image, sf::Color::Green), c.green_cells);
    graphics.refreshDisplay();
  }
}

TEST_F(GraphicsWindowTest, ShownFrameIsClearedToTheBackgroundColor) {
  graphics.drawCh(Position(3, 3), GLYPH, RED);
  graphics.setBackgroundColor(CYAN);

  EXPECT_EQ(graphics.refreshDisplay(), 0);

  sf::Image image = captureWindow();
  EXPECT_EQ(cellsInColor(image, sf::Color::Red), Cells());
  EXPECT_EQ(cellsInColor(image, sf::Color::Cyan), cellRange(0, COLUMNS - 1, 0, ROWS - 1));
}

TEST_F(GraphicsWindowTest, AlignsTextAroundItsPosition) {
  struct Case {
    std::string text;
    Alignment alignment;
    int first_x;
  };
  // The first column is 10 minus half the length, rounded down, when centered: 10 - 5 / 2 = 8, the
  // same as for four characters. Right-aligned text ends just before the position: 10 - 4 = 6, so
  // it fills columns 6 to 9.
  const Case cases[] = {
      {"IIII", ALIGN_LEFT, 10},
      {"IIIII", ALIGN_CENTER, 8},
      {"IIII", ALIGN_CENTER, 8},
      {"IIII", ALIGN_RIGHT, 6},
      {"III", static_cast<Alignment>(7), 10}, // unknown: as left
  };
  for (const Case &c : cases) {
    EXPECT_EQ(graphics.drawText(Position(10, 6), c.text, c.alignment, RED), 0);

    int last_x = c.first_x + static_cast<int>(c.text.length()) - 1;
    EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red), cellRange(c.first_x, last_x, 6, 6))
        << c.text << " alignment " << c.alignment;
    // Clears the window so that the next text is not measured together with this one.
    graphics.refreshDisplay();
  }
  // An empty text is a success that draws nothing, whereas an empty frame is refused with -1.
  EXPECT_EQ(graphics.drawText(Position(10, 6), "", ALIGN_CENTER, RED), 0);
  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red), Cells());
}

TEST_F(GraphicsWindowTest, DrawsSpriteFramesRowByRowAroundTheirCentre) {
  struct Case {
    int width;
    int height;
    bool centered;
    Cells cells;
  };
  // Centering moves the corner by half the size, rounded down: 3 x 3 starts at 10 - 1 = 9 both
  // ways, and 4 x 2 starts at column 10 - 2 = 8 and row 10 - 1 = 9. Without it the position is the
  // top left cell.
  const Case cases[] = {
      {3, 3, true, cellRange(9, 11, 9, 11)},
      {4, 2, true, cellRange(8, 11, 9, 10)},
      {3, 3, false, cellRange(10, 12, 10, 12)},
  };
  for (const Case &c : cases) {
    Frame frame(c.width, c.height, std::string(c.width * c.height, GLYPH));

    EXPECT_EQ(graphics.drawSpriteFrame(Position(10, 10), frame, c.centered, MAGENTA, 0), 0);

    EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Magenta), c.cells)
        << c.width << "x" << c.height << (c.centered ? " centred" : "");
    graphics.refreshDisplay();
  }
}

TEST_F(GraphicsWindowTest, FrameCharactersFollowTheirRows) {
  // Row 0 red, row 1 green: a frame drawn column-major would mix them.
  graphics.drawSpriteFrame(Position(2, 2), Frame(2, 2, "I  I"), false, RED, ' ');
  graphics.drawSpriteFrame(Position(2, 2), Frame(2, 2, " II "), false, GREEN, ' ');

  sf::Image image = captureWindow();

  EXPECT_EQ(cellsInColor(image, sf::Color::Red), Cells({{2, 2}, {3, 3}}));
  EXPECT_EQ(cellsInColor(image, sf::Color::Green), Cells({{3, 2}, {2, 3}}));
}

TEST_F(GraphicsWindowTest, RefusesAnEmptyFrameAndStopsAtTheEndOfAShortOne) {
  // A frame with no characters is refused whatever size it claims, while one that merely runs out
  // early draws what it has and returns 0.
  EXPECT_EQ(graphics.drawSpriteFrame(Position(2, 2), Frame(), false, RED, 0), -1);
  EXPECT_EQ(graphics.drawSpriteFrame(Position(2, 2), Frame(2, 2, ""), false, RED, 0), -1);

  // Three characters for a 3 x 3 frame: only the first row exists.
  EXPECT_EQ(graphics.drawSpriteFrame(Position(2, 2), Frame(3, 3, "III"), false, RED, 0), 0);

  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red), cellRange(2, 4, 2, 2));
}

TEST_F(GraphicsWindowTest, UnsupportedColorKeepsThePreviousOne) {
  LogManager::getInstance().setLogLevel(5);
  graphics.drawCh(Position(1, 1), GLYPH, RED);

  // 8 is the first value past WHITE. The call still draws and returns 0, using the RED left by the
  // call before it, so the order of the two calls matters.
  EXPECT_EQ(graphics.drawCh(Position(3, 1), GLYPH, static_cast<Color>(8)), 0);

  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red), Cells({{1, 1}, {3, 1}}));
  EXPECT_TRUE(
      test::logContains("GraphicsManager::drawCh(): Color 8 not supported.  Not changing color."));
}

TEST_F(GraphicsWindowTest, UnsupportedBackgroundColorIsRefused) {
  LogManager::getInstance().setLogLevel(5);
  graphics.setBackgroundColor(GREEN);

  EXPECT_FALSE(graphics.setBackgroundColor(static_cast<Color>(-1)));

  EXPECT_TRUE(test::logContains(
      "GraphicsManager::setBackgroundColor(): Color -1 not supported.  Not changing color."));
  // The color is only visible in a cleared frame: a window full of green shows that the refused
  // value did not replace it.
  graphics.refreshDisplay();
  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Green),
            cellRange(0, COLUMNS - 1, 0, ROWS - 1));
}

TEST_F(GraphicsWindowTest, DrawsAnyCharacterInAnyColorOnAnyBackground) {
  const Rgb orange{255, 136, 0};
  const Rgb navy{32, 32, 64};
  // Not a blend of cyan over black, which the shade's half-covered pixels are.
  const Rgb teal{0, 128, 112};

  // A full block covers the middle of its cell without antialiasing, so a single pixel there has
  // the exact color. The space shows its background at the same point.
  EXPECT_EQ(graphics.drawCh(Position(2, 1), U'█', orange), 0);
  EXPECT_EQ(graphics.drawCh(Position(5, 3), U' ', orange, navy), 0);
  EXPECT_EQ(graphics.drawCh(Position(7, 4), U'─', teal), 0);
  EXPECT_EQ(graphics.drawCh(Position(9, 4), U'▓', CYAN), 0);

  const sf::Image image = captureWindow();
  EXPECT_EQ(cellMiddle(image, 2, 1), sfmlColor(orange));
  EXPECT_EQ(cellMiddle(image, 5, 3), sfmlColor(navy));
  // A box-drawing line crosses its cell from side to side, thin.
  const sf::IntRect line = boundsOfColor(image, sfmlColor(teal));
  // Column 7 starts at 89.6 and column 8 at 102.4, cut to 89 and 102. The line may begin one pixel
  // late but has to reach the next cell, so that neighboring lines join up.
  EXPECT_LE(line.left, 7 * WINDOW_WIDTH / COLUMNS + 1);
  EXPECT_GE(line.left + line.width, 8 * WINDOW_WIDTH / COLUMNS);
  EXPECT_LE(line.height, 4);
  EXPECT_FALSE(cellsInColor(image, sf::Color::Cyan).empty());
}

TEST_F(GraphicsWindowTest, TextCountsCharactersAndCanBeDrawnInReverse) {
  const Rgb white{255, 255, 255};

  // Three characters but six bytes in UTF-8. Counted as characters the text starts at 10 - 3 = 7,
  // while counting bytes would start it at column 4.
  graphics.drawText(Position(10, 5), "äöü", ALIGN_RIGHT, Rgb{0, 0, 0}, white);

  const sf::Image image = captureWindow();
  // Takes one column more on each side to show that the white background ends with the text. The
  // pixel looked at lies below the letters, so the black strokes cannot hide the white.
  for (int x = 6; x <= 10; x++) {
    const bool in_text = x >= 7 && x <= 9;
    EXPECT_EQ(cellPixel(image, x, 5, CELL_MIDDLE_ACROSS, BELOW_THE_LETTERS) == sf::Color::White,
              in_text)
        << "column " << x;
  }
}

TEST_F(GraphicsWindowTest, FrameCellsTakeTheirOwnColorsAndTheOthersTheSprites) {
  const Rgb red{255, 0, 0};
  const Rgb plum{96, 0, 96};
  // Cell by cell: its own red foreground, nothing of its own, its own plum background, nothing of
  // its own. A missing color falls back to what the draw call passes in.
  const Frame frame(4, 1, "█.██", {{red, std::nullopt}, {}, {std::nullopt, plum}, {}});
  // Put under the frame's '.' cell so that skipping it can be told from painting it.
  graphics.drawCh(Position(1, 2), U'█', Rgb{0, 0, 255});

  EXPECT_EQ(graphics.drawSpriteFrame(Position(0, 2), frame, false, GREEN, '.'), 0);
  EXPECT_EQ(graphics.drawSpriteFrame(Position(0, 6), frame, false, Rgb{200, 100, 0}, 0), 0);

  const sf::Image image = captureWindow();
  EXPECT_EQ(cellMiddle(image, 0, 2), sf::Color::Red);
  EXPECT_EQ(cellMiddle(image, 1, 2), sf::Color::Blue); // transparent: left as it was
  EXPECT_EQ(cellMiddle(image, 2, 2), sf::Color::Green);
  // 29 + 2 = 31 is the last pixel row of the cell, below the block glyph, where the cell's own
  // background shows even though its foreground is the sprite's green.
  EXPECT_EQ(cellPixel(image, 2, 2, CELL_MIDDLE_ACROSS, BELOW_THE_LETTERS + 2), sfmlColor(plum));
  EXPECT_EQ(cellMiddle(image, 3, 2), sf::Color::Green);
  EXPECT_EQ(cellMiddle(image, 3, 6), sf::Color(200, 100, 0));
}

TEST_F(GraphicsWindowTest, ObjectsDrawSpritesInTheirRgbColor) {
  Sprite sprite(1);
  sprite.pushFrame(Frame(1, 1, "█"));
  sprite.setColor(Rgb{10, 200, 30});
  Object *object = new Object;
  object->setSprite(&sprite);
  object->setPosition(Position(4, 4));

  object->draw();

  EXPECT_EQ(cellMiddle(captureWindow(), 4, 4), sf::Color(10, 200, 30));
  // Taken out of the world before it is deleted, so that the world's shutDown() in TearDown()
  // cannot meet a dead object. The sprite is a local that outlives the object using it.
  WorldManager::getInstance().removeObject(object);
  delete object;
}

TEST_F(GraphicsWindowTest, WideCharactersAreRefusedAndLoggedOnce) {
  EXPECT_EQ(graphics.drawCh(Position(1, 1), U'中', RED), -1);
  // Inside a text the refused character does not stop the rest or change the result of 0, whereas
  // drawing it alone returns -1.
  EXPECT_EQ(graphics.drawText(Position(3, 1), "中x", ALIGN_LEFT, RED), 0);

  const std::vector<std::string> lines = test::logLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &line) {
                            return line.find("GraphicsManager::drawCh(): Character U+4E2D is two "
                                             "cells wide.  Not drawn.") != std::string::npos;
                          }),
            1);
  // The refused character's own cell has to stay empty of red. Where the 'x' after it lands is not
  // checked here.
  EXPECT_EQ(cellsInColor(captureWindow(), sf::Color::Red).count({3, 1}), 0U);
}

TEST_F(GraphicsWindowTest, CharactersTheFontLacksAreDrawnAsTheReplacementAndLoggedOnce) {
  // Columns 5 and 10 start on whole pixels, so the same glyph shades alike.
  const char32_t old_italic_a = 0x10300;
  EXPECT_EQ(graphics.drawCh(Position(5, 2), old_italic_a, WHITE), 0);
  EXPECT_EQ(graphics.drawCh(Position(5, 4), old_italic_a, WHITE), 0);
  EXPECT_EQ(graphics.drawCh(Position(10, 2), REPLACEMENT_CHARACTER, WHITE), 0);

  const sf::Image image = captureWindow();
  const int cell_width = WINDOW_WIDTH / COLUMNS;
  const int cell_height = WINDOW_HEIGHT / ROWS;
  int lit = 0;
  for (int down = 0; down < cell_height; down++) {
    // Compares two cells' width, 2 * 12 = 24 pixels, so that any part of the glyph reaching into
    // the next cell is included.
    for (int across = 0; across < 2 * cell_width; across++) {
      const sf::Color drawn = cellPixel(image, 5, 2, across, down);
      EXPECT_EQ(drawn, cellPixel(image, 10, 2, across, down)) << across << ", " << down;
      // Counts the pixels that are not background, since two blank areas would match as well.
      lit += drawn != sf::Color::Black;
    }
  }
  EXPECT_GT(lit, 0);
  const std::vector<std::string> lines = test::logLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &line) {
                            return line.find("GraphicsManager::drawCh(): The font has no "
                                             "character U+10300.  Drawn as U+FFFD.") !=
                                   std::string::npos;
                          }),
            1);
}

} // namespace
} // namespace vn
