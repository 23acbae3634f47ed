#ifndef VN_PLATFORM_WEB_PIXEL_CANVAS_H
#define VN_PLATFORM_WEB_PIXEL_CANVAS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/web/GlyphAtlas.h"

namespace vn {

/// An opaque picture in memory, four bytes a pixel (red, green, blue, alpha)
/// row by row, as a page's canvas takes it. Whatever falls outside is cut.
class PixelCanvas {
public:
  /// Makes the picture `new_width` by `new_height` pixels, its content unknown.
  void resize(int new_width, int new_height);

  /// Makes every pixel `color`.
  void fill(Rgb color);

  /// Fills the pixels whose centres lie inside `rect`, as a rasteriser does.
  void fillRect(const PixelRect &rect, Rgb color);

  /// Lays `glyph` over the picture in `color`, its line's top-left corner at
  /// (left, top).
  void blendGlyph(const GlyphImage &glyph, int left, int top, Rgb color);

  /// The colour of the pixel at (x, y), which must lie inside.
  Rgb getPixel(int x, int y) const;
  /// The picture's bytes, as the canvas takes them.
  const std::uint8_t *getBytes() const;
  /// The picture's size in pixels.
  ///@{
  int getWidth() const;
  int getHeight() const;
  ///@}

private:
  std::size_t offsetOf(int x, int y) const;

  int width = 0;
  int height = 0;
  /// One word a pixel, its bytes in the canvas's order.
  std::vector<std::uint32_t> pixels;
};

} // namespace vn

#endif
