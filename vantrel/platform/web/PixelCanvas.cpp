/*
 * Keeps an opaque picture in memory and draws solid rectangles and glyph coverage masks into it.
 * `resize` sets the size that drawing is clipped to and that `offsetOf` turns coordinates into
 * indexes with, so it has to come before any drawing. Colours are packed into one word a pixel
 * when written and unpacked again for blending or reading.
 */
#include "vantrel/platform/web/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {
const std::uint8_t OPAQUE = 255;
const int FULL_COVERAGE = 255;

// The first pixel whose centre lies at or past `edge`.
int firstPixelFrom(float edge) {
  // Pixel n has its centre at n + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. Used for
  // both sides it yields a half-open range, so rectangles that share an edge value neither overlap
  // nor leave a gap.
  return static_cast<int>(std::ceil(edge - 0.5F));
}

// Red, green, blue and alpha in memory order, as WebAssembly is little-endian.
std::uint32_t packed(Rgb color) {
  return static_cast<std::uint32_t>(color.red) | static_cast<std::uint32_t>(color.green) << 8 |
         static_cast<std::uint32_t>(color.blue) << 16 | static_cast<std::uint32_t>(OPAQUE) << 24;
}

Rgb unpacked(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

std::uint8_t mix(std::uint8_t under, std::uint8_t over, int coverage) {
  // Adding half of 255 before dividing rounds to the nearest value: 10 over 0 at coverage 150 is
  // (1500 + 127) / 255 = 6, where plain division gives 5. Coverage 0 returns `under` exactly and
  // 255 returns `over`.
  return static_cast<std::uint8_t>((under * (FULL_COVERAGE - coverage) + over * coverage +
                                    FULL_COVERAGE / 2) /
                                   FULL_COVERAGE);
}
} // namespace

void PixelCanvas::resize(int new_width, int new_height) {
  // A negative size becomes 0, as a negative product would turn into a huge unsigned count below.
  width = std::max(new_width, 0);
  height = std::max(new_height, 0);
  pixels.assign(static_cast<std::size_t>(width * height), packed(Rgb{0, 0, 0}));
}

void PixelCanvas::fill(Rgb color) {
  std::fill(pixels.begin(), pixels.end(), packed(color));
}

void PixelCanvas::fillRect(const PixelRect &rect, Rgb color) {
  const int left = std::max(firstPixelFrom(rect.left), 0);
  const int top = std::max(firstPixelFrom(rect.top), 0);
  const int right = std::min(firstPixelFrom(rect.left + rect.width), width);
  const int bottom = std::min(firstPixelFrom(rect.top + rect.height), height);
  // A rectangle beyond a side leaves `left` at or past `right`; the test then keeps `fill_n` from
  // being given an address outside the row.
  for (int y = top; y < bottom && left < right; y++) {
    std::fill_n(&pixels[offsetOf(left, y)], right - left, packed(color));
  }
}

void PixelCanvas::blendGlyph(const GlyphImage &glyph, int left, int top, Rgb color) {
  const int first_x = std::max(left + glyph.left, 0);
  const int first_y = std::max(top + glyph.top, 0);
  const int end_x = std::min(left + glyph.left + glyph.width, width);
  const int end_y = std::min(top + glyph.top + glyph.height, height);
  for (int y = first_y; y < end_y; y++) {
    // Maps the picture's row back to the glyph's, so a glyph cut at the top starts at its first
    // visible row: with `top + glyph.top` at -3, y = 0 reads row 3.
    const std::uint8_t *row =
        &glyph.coverage[static_cast<std::size_t>((y - top - glyph.top) * glyph.width)];
    for (int x = first_x; x < end_x; x++) {
      const int coverage = row[x - left - glyph.left];
      if (coverage != 0) {
        std::uint32_t &pixel = pixels[offsetOf(x, y)];
        const Rgb under = unpacked(pixel);
        pixel = packed({mix(under.red, color.red, coverage),
                        mix(under.green, color.green, coverage),
                        mix(under.blue, color.blue, coverage)});
      }
    }
  }
}

Rgb PixelCanvas::getPixel(int x, int y) const {
  return unpacked(pixels[offsetOf(x, y)]);
}

// Points into the vector itself, so a later `resize` may leave the pointer dangling.
const std::uint8_t *PixelCanvas::getBytes() const {
  return reinterpret_cast<const std::uint8_t *>(pixels.data());
}

int PixelCanvas::getWidth() const {
  return width;
}

int PixelCanvas::getHeight() const {
  return height;
}

std::size_t PixelCanvas::offsetOf(int x, int y) const {
  return static_cast<std::size_t>(y * width + x);
}

} // namespace vn
