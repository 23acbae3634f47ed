// A page that draws a few characters and colours through the page's cell
// surface, and says in the console which characters its font has, for
// cells-page.test.js to read from the canvas and the console.

#include <cstdio>
#include <memory>

#include "support/CellPictures.h"
#include "vantrel/platform/CellSurface.h"

namespace {
const char *const FONT_FILE = "vn-font.ttf";
} // namespace

int main() {
  std::unique_ptr<vn::CellSurface> surface = vn::makeCellSurface();
  const vn::SurfaceSettings settings = {
      vn::test::WINDOW_WIDTH, vn::test::WINDOW_HEIGHT,  "Vantrel cells",      0, true, FONT_FILE,
      vn::DRAWING_PAINTED,    vn::test::WINDOW_COLUMNS, vn::test::WINDOW_ROWS};
  if (surface->open(settings) != vn::CellSurface::OPENED) {
    std::printf("cells: the surface did not open\n");
    return 1;
  }
  for (const vn::test::FontCharacter &character : vn::test::FONT_CHARACTERS) {
    std::printf("cells: %s %s\n", vn::test::codePointName(character.code_point).c_str(),
                surface->hasCharacter(character.code_point) ? "in the font" : "not in the font");
  }
  surface->clear(vn::test::BLACK);
  surface->draw(vn::test::fullBlockCell());
  surface->draw(vn::test::spaceOnOwnBackgroundCell());
  surface->draw(vn::test::boxDrawingLineCell());
  surface->draw(vn::test::letterCell());
  surface->present();
  std::printf("cells: drawn\n");
  return 0;
}
