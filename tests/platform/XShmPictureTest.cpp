#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/RectangleShape.hpp>
#include <gtest/gtest.h>

#include "support/RandomCells.h"
#include "support/desktop/XvfbServer.h"
#include "vantrel/platform/desktop/DesktopCellSurface.h"
#include "vantrel/platform/paint/CellPainter.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vn {
namespace {

// Not a multiple of four pixels wide: the right-hand tiles' rows end in
// pixels copied one at a time.
const test::WindowGrid GRID = {1022, 766, 80, 24};
const Rgb BLACK = {0, 0, 0};

/// A window of the grid's size, drawn painted.
SurfaceSettings paintedWindow() {
  return {GRID.width,
          GRID.height,
          "Vantrel shared picture test",
          0,
          false,
          VN_TEST_FONT,
          DRAWING_PAINTED,
          GRID.columns,
          GRID.rows};
}

/// Another client of the display: reads what a window shows, and covers it.
class DisplayWatcher {
public:
  explicit DisplayWatcher(const std::string &name) : display(XOpenDisplay(name.c_str())) {}
  ~DisplayWatcher() { XCloseDisplay(display); }
  DisplayWatcher(const DisplayWatcher &) = delete;
  DisplayWatcher &operator=(const DisplayWatcher &) = delete;

  /// The pixels of `picture` that `window` does not show.
  int countDifferences(Window window, const PixelCanvas &picture) {
    XImage *image = XGetImage(display, window, 0, 0, static_cast<unsigned int>(picture.getWidth()),
                              static_cast<unsigned int>(picture.getHeight()), AllPlanes, ZPixmap);
    if (image == nullptr) {
      return picture.getWidth() * picture.getHeight();
    }
    int differences = 0;
    for (int y = 0; y < picture.getHeight(); y++) {
      for (int x = 0; x < picture.getWidth(); x++) {
        const unsigned long pixel = XGetPixel(image, x, y);
        const Rgb shown = {static_cast<std::uint8_t>(pixel >> 16),
                           static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)};
        differences += shown != picture.getPixel(x, y);
      }
    }
    XDestroyImage(image);
    return differences;
  }

  /// Puts a white window over `window`, then takes it away: what was under
  /// it is lost.
  void coverAndUncover(Window window) {
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    const Window cover =
        XCreateWindow(display, window, 10, 10, GRID.width / 2, GRID.height / 2, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
  }

private:
  Display *display;
};

/// A real window drawn painted, beside a painter given the same frames, on a
/// display of its own: the window shows what another test's window over it
/// would hide.
class XShmPictureTest : public testing::Test {
protected:
  void SetUp() override {
    setenv("DISPLAY", privateDisplay().getDisplayName().c_str(), 1);
    unsetenv("VN_X_SHARED_MEMORY");
    ASSERT_EQ(surface.open(paintedWindow()), CellSurface::OPENED);
    ASSERT_TRUE(surface.showsThroughSharedMemory());
    watcher = std::make_unique<DisplayWatcher>(privateDisplay().getDisplayName());
    window = surface.handOutWindow().getSystemHandle();
    ASSERT_TRUE(expected.load(VN_TEST_FONT));
    expected.resize(GRID.width, GRID.height, 1);
  }

  /// Draws `cells` on both and presents the window's frame. A frame whose
  /// window is handed out has a grey box drawn on it too, which the painter
  /// lacks.
  void presentFrame(const std::vector<CellPicture> &cells, bool hand_out = false) {
    surface.clear(BLACK);
    expected.clear(BLACK);
    for (const CellPicture &cell : cells) {
      surface.draw(cell);
      expected.paint(cell);
    }
    if (hand_out) {
      sf::RectangleShape box(sf::Vector2f(40, 30));
      box.setFillColor(sf::Color(128, 128, 128));
      surface.handOutWindow().draw(box);
    }
    surface.finishDrawing();
    surface.present();
    expected.finish();
  }

  /// Presents the frame of `cells`, and gives how many of the window's
  /// pixels differ from the painter's once the server has it.
  int showFrame(const std::vector<CellPicture> &cells, bool hand_out = false) {
    presentFrame(cells, hand_out);
    surface.waitUntilShown();
    return watcher->countDifferences(window, expected.getPicture()) - (hand_out ? 40 * 30 : 0);
  }

  /// SFML keeps its connection to the display until the process exits, so the
  /// server stays up until then; it is stopped with the process.
  static const test::XvfbServer &privateDisplay() {
    static const test::XvfbServer *const server = new test::XvfbServer;
    return *server;
  }

  DesktopCellSurface surface;
  Window window = 0;
  CellPainter expected;
  std::unique_ptr<DisplayWatcher> watcher;
};

/// Gives the cells whose row `in_rows` holds another colour.
template <typename InRows>
void recolour(std::vector<CellPicture> &cells, InRows in_rows, std::uint8_t red) {
  for (CellPicture &cell : cells) {
    if (in_rows(cell.row)) {
      cell.color = {red, 200, 60};
    }
  }
}

// Seeded frames that change a little or much (a third of the rows, all of
// them: painted by several threads at once, each copying what it painted):
// each shown frame is the painted picture, pixel for pixel, also after the
// window lost part of what it showed, after a frame whose window was handed
// out and drawn on, and after a frame presented right before it.
TEST_F(XShmPictureTest, TheWindowShowsEachFramesPaintedPictureExactly) {
  test::RandomCells random(GRID, 5);
  std::vector<CellPicture> cells = random.frame();
  for (int frame = 0; frame < 12; frame++) {
    if (frame == 2) {
      recolour(
          cells, [](int row) { return row < GRID.rows / 3; }, 10);
    } else if (frame == 3) {
      recolour(
          cells, [](int) { return true; }, 250);
    }
    const bool hand_out = frame == 7;
    EXPECT_EQ(showFrame(cells, hand_out), 0)
        << "frame " << frame << (hand_out ? ", handed out" : "");
    if (frame == 4) {
      watcher->coverAndUncover(window);
      EXPECT_EQ(showFrame(cells), 0) << "the same frame, after the window was covered";
    }
    random.change(cells);
    if (frame == 5) {
      // The next frame is painted while the server may still read this one.
      presentFrame(cells);
      random.change(cells);
    }
  }
}

TEST(XShmPicture, IsNotUsedWhenTheEnvironmentSaysNo) {
  for (const char *setting : {"0", "off"}) {
    setenv("VN_X_SHARED_MEMORY", setting, 1);
    EXPECT_FALSE(xShmPictureAllowed()) << setting;
  }
  setenv("VN_X_SHARED_MEMORY", "1", 1);
  EXPECT_TRUE(xShmPictureAllowed());
  setenv("VN_X_SHARED_MEMORY", "0", 1);
  DesktopCellSurface surface;
  ASSERT_EQ(surface.open(paintedWindow()), CellSurface::OPENED);
  EXPECT_FALSE(surface.showsThroughSharedMemory());
  unsetenv("VN_X_SHARED_MEMORY");
}

} // namespace
} // namespace vn
