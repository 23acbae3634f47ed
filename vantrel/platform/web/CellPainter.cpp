/*
 * Draws cells into one canvas in memory, taking glyph coverage from the atlas and blending it over
 * each cell's background. Until a font is loaded the atlas gives empty images.
 */
#include "vantrel/platform/web/CellPainter.h"

#include <cmath>

namespace vn {

namespace {
const std::uint32_t SPACE = ' ';
} // namespace

bool CellPainter::load(const std::string &font_file) {
  return atlas.load(font_file);
}

void CellPainter::resize(int width, int height) {
  pixels.resize(width, height);
}

void CellPainter::clear(Rgb color) {
  pixels.fill(color);
}

void CellPainter::paint(const CellPicture &cell) {
  pixels.fillRect(cell.background, cell.background_color);
  // A space has no ink, so the background alone finishes the cell and the atlas is not asked.
  if (cell.code_point == SPACE) {
    return;
  }
  pixels.blendGlyph(atlas.glyph(cell.code_point, cell.character_size),
                    static_cast<int>(std::lround(cell.origin_x)),
                    static_cast<int>(std::lround(cell.origin_y)), cell.color);
}

bool CellPainter::hasCharacter(std::uint32_t code_point) const {
  return atlas.hasCharacter(code_point);
}

const PixelCanvas &CellPainter::getPicture() const {
  return pixels;
}

} // namespace vn
