#ifndef VN_PLATFORM_WEB_CELL_PAINTER_H
#define VN_PLATFORM_WEB_CELL_PAINTER_H

#include <cstdint>
#include <string>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/web/GlyphAtlas.h"
#include "vantrel/platform/web/PixelCanvas.h"

namespace vn {

/// Paints cells into a picture in memory with the glyphs of one font: the
/// picture the page's canvas shows.
class CellPainter {
public:
  /// Reads the font from `font_file`; false when it is no font.
  bool load(const std::string &font_file);

  /// Makes the picture `width` by `height` pixels, its content unknown.
  void resize(int width, int height);

  /// Makes every pixel `color`.
  void clear(Rgb color);

  /// Paints `cell`'s background, then its character over it.
  void paint(const CellPicture &cell);

  /// Whether the font has a glyph of its own for `code_point`.
  bool hasCharacter(std::uint32_t code_point) const;

  /// The picture painted so far.
  const PixelCanvas &getPicture() const;

private:
  GlyphAtlas atlas;
  PixelCanvas pixels;
};

} // namespace vn

#endif
