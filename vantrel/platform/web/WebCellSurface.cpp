/*
 * Shows the game's cells on the page's canvas. Cells are painted into a picture in memory;
 * finishing a drawing adds the boxes the painter reports to `unshown`, and presenting puts those
 * boxes on the canvas, then gives the page a turn if one is overdue. Until open succeeds, draw
 * paints nothing and present offers only that turn.
 */
#include "vantrel/platform/web/WebCellSurface.h"

#include "vantrel/platform/web/PageTurn.h"

extern "C" {
int vn_canvas_open(const char *selector, int width, int height, const char *title,
                   int show_mouse);
void vn_canvas_show(const std::uint8_t *pixels, int width, int height, int left, int top,
                    int part_width, int part_height);
void vn_canvas_resize(int width, int height);
double vn_pixel_ratio();
int vn_screen_width();
int vn_screen_height();
}

namespace vn {

namespace {
const char *const CANVAS_SELECTOR = "#canvas";

// What vn_canvas_open answers.
enum CanvasOpening { NO_PAGE, NO_CANVAS, CANVAS_OPENED };
} // namespace

WebCellSurface::WebCellSurface()
    : is_open(false), window_width(0), window_height(0), pixel_ratio(0) {}

// Members are destroyed in reverse order, so the listeners come off the page before the input they
// feed is gone.
WebCellSurface::~WebCellSurface() = default;

CellSurface::Opening WebCellSurface::open(const SurfaceSettings &settings) {
  const int opening =
      vn_canvas_open(CANVAS_SELECTOR, settings.horizontal_pixels, settings.vertical_pixels,
                     settings.title.c_str(), settings.show_mouse ? 1 : 0);
  if (opening == NO_PAGE) {
    return NO_DISPLAY;
  }
  if (opening == NO_CANVAS) {
    return NO_WINDOW;
  }
  if (!painter.load(settings.font_file)) {
    return NO_FONT;
  }
  window_width = settings.horizontal_pixels;
  window_height = settings.vertical_pixels;
  is_open = true;
  // Needs is_open and the window size set above. On a first open pixel_ratio is 0, so any other
  // ratio gives the picture its size.
  followPixelRatio();
  listeners = std::make_unique<PageEventListeners>(input, CANVAS_SELECTOR);
  return OPENED;
}

std::string WebCellSurface::getDisplayName() const {
  return CANVAS_SELECTOR;
}

PixelPoint WebCellSurface::getScreenSize() const {
  return {vn_screen_width(), vn_screen_height()};
}

void WebCellSurface::draw(const CellPicture &cell) {
  if (!is_open) {
    return;
  }
  painter.paint(cell);
}

// Painted before the loop sleeps, put on the canvas when it wakes.
void WebCellSurface::finishDrawing() {
  const std::vector<PixelBox> painted = painter.finish();
  // Appended, as several drawings may finish before one present.
  unshown.insert(unshown.end(), painted.begin(), painted.end());
}

void WebCellSurface::present() {
  if (is_open) {
    finishDrawing();
    const PixelCanvas &picture = painter.getPicture();
    for (const PixelBox &box : unshown) {
      // Right and bottom edges are exclusive: a box from 10 to 26 is 16 pixels wide.
      vn_canvas_show(picture.getBytes(), picture.getWidth(), picture.getHeight(), box.left, box.top,
                     box.right - box.left, box.bottom - box.top);
    }
    unshown.clear();
  }
  givePageTurnIfOverdue();
}

void WebCellSurface::clear(Rgb color) {
  followPixelRatio();
  painter.clear(color);
}

void WebCellSurface::followPixelRatio() {
  if (!is_open) {
    return;
  }
  const auto ratio = static_cast<float>(vn_pixel_ratio());
  // Both sides were narrowed to float alike, so an unchanged ratio compares equal and the picture
  // is kept.
  if (ratio == pixel_ratio) {
    return;
  }
  pixel_ratio = ratio;
  painter.resize(window_width, window_height, ratio);
  // Boxes collected so far are measured in the old picture's pixels and would name the wrong parts
  // of the new one.
  unshown.clear();
  vn_canvas_resize(painter.getPicture().getWidth(), painter.getPicture().getHeight());
}

bool WebCellSurface::hasCharacter(std::uint32_t code_point) const {
  return painter.hasCharacter(code_point);
}

void WebCellSurface::setDrawingPath(DrawingPath) {}

void WebCellSurface::setKeyRepeat(bool repeat) {
  input.setKeyRepeat(repeat);
}

InputSource &WebCellSurface::getInputSource() {
  return input;
}

// A page has its canvas only.
std::unique_ptr<CellSurface> makeCellSurface(SurfacePlace) {
  return std::make_unique<WebCellSurface>();
}

} // namespace vn
