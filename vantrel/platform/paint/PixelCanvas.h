#ifndef VN_PLATFORM_PAINT_PIXEL_CANVAS_H
#define VN_PLATFORM_PAINT_PIXEL_CANVAS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/paint/GlyphAtlas.h"

namespace vn {

/// Whole pixels from `left` to `right` - 1 and from `top` to `bottom` - 1.
struct PixelBox {
  /// The first pixels inside, and the first ones past the box.
  ///@{
  int left;
  int top;
  int right;
  int bottom;
  ///@}

  /// Whether the box holds no pixel.
  bool isEmpty() const;
  /// The pixels in both boxes.
  PixelBox intersection(const PixelBox &other) const;
  /// The smallest box holding both; an empty box adds nothing.
  PixelBox bounds(const PixelBox &other) const;
};

/// Whether two boxes have the same sides.
///@{
inline bool operator==(const PixelBox &left, const PixelBox &right) {
  return left.left == right.left && left.top == right.top && left.right == right.right &&
         left.bottom == right.bottom;
}

inline bool operator!=(const PixelBox &left, const PixelBox &right) {
  return !(left == right);
}
///@}

// Inline: painting asks these for every piece of every cell.
inline bool PixelBox::isEmpty() const {
  return left >= right || top >= bottom;
}

inline PixelBox PixelBox::intersection(const PixelBox &other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

inline PixelBox PixelBox::bounds(const PixelBox &other) const {
  if (isEmpty()) {
    return other;
  }
  if (other.isEmpty()) {
    return *this;
  }
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

/// The pixel `under` with `over` laid on it by `coverage` (0 to 255), both
/// in the canvas's byte order: each byte becomes the nearest whole number to
/// (under × (255 − coverage) + over × coverage) / 255, so opaque stays opaque.
std::uint32_t blendPixel(std::uint32_t under, std::uint32_t over, int coverage);

/// An opaque picture in memory, four bytes a pixel (red, green, blue, alpha)
/// row by row, as a page's canvas and an OpenGL texture take it. Whatever
/// falls outside the picture, or outside the box an operation is cut to, is
/// left as it was.
class PixelCanvas {
public:
  /// Makes the picture `new_width` by `new_height` pixels, all black.
  void resize(int new_width, int new_height);

  /// Makes every pixel of `box` `color`.
  void fillBox(const PixelBox &box, Rgb color);

  /// Lays `glyph` over the picture in `color`, its image's top-left pixel at
  /// (left, top), within `cut` only.
  void blendGlyph(const GlyphImage &glyph, int left, int top, Rgb color, const PixelBox &cut);

  /// The whole picture as a box.
  PixelBox getBox() const;
  /// The colour of the pixel at (x, y), which must lie inside.
  Rgb getPixel(int x, int y) const;
  /// The picture's bytes, row by row without gaps.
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
