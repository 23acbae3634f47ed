#include "vantrel/platform/web/WebCellSurface.h"

#include "vantrel/platform/web/PageTurn.h"

extern "C" {
int vn_canvas_open(const char *selector, int width, int height, const char *title,
                   int show_mouse);
void vn_canvas_show(const std::uint8_t *pixels, int width, int height);
int vn_screen_width();
int vn_screen_height();
}

namespace vn {

namespace {
const char *const CANVAS_SELECTOR = "#canvas";

// What vn_canvas_open answers.
enum CanvasOpening { NO_PAGE, NO_CANVAS, CANVAS_OPENED };
} // namespace

WebCellSurface::WebCellSurface() : is_open(false) {}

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
  painter.resize(settings.horizontal_pixels, settings.vertical_pixels);
  listeners = std::make_unique<PageEventListeners>(input, CANVAS_SELECTOR);
  is_open = true;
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

// Cells are painted into the picture as they are drawn: nothing is left to finish.
void WebCellSurface::finishDrawing() {}

void WebCellSurface::present() {
  if (is_open) {
    const PixelCanvas &picture = painter.getPicture();
    vn_canvas_show(picture.getBytes(), picture.getWidth(), picture.getHeight());
  }
  givePageTurnIfOverdue();
}

void WebCellSurface::clear(Rgb color) {
  painter.clear(color);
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
