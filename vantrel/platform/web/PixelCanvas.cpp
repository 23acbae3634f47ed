#include "vantrel/platform/web/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {
const int BYTES_PER_PIXEL = 4;
const std::uint8_t OPAQUE = 255;
const int FULL_COVERAGE = 255;

// The first pixel whose centre lies at or past `edge`.
int firstPixelFrom(float edge) {
  return static_cast<int>(std::ceil(edge - 0.5F));
}

void put(std::uint8_t *pixel, Rgb color) {
  pixel[0] = color.red;
  pixel[1] = color.green;
  pixel[2] = color.blue;
  pixel[3] = OPAQUE;
}

std::uint8_t mix(std::uint8_t under, std::uint8_t over, int coverage) {
  return static_cast<std::uint8_t>((under * (FULL_COVERAGE - coverage) + over * coverage +
                                    FULL_COVERAGE / 2) /
                                   FULL_COVERAGE);
}
} // namespace

void PixelCanvas::resize(int new_width, int new_height) {
  width = std::max(new_width, 0);
  height = std::max(new_height, 0);
  bytes.assign(static_cast<std::size_t>(width * height * BYTES_PER_PIXEL), OPAQUE);
}

void PixelCanvas::fill(Rgb color) {
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      put(pixelAt(x, y), color);
    }
  }
}

void PixelCanvas::fillRect(const PixelRect &rect, Rgb color) {
  const int left = std::max(firstPixelFrom(rect.left), 0);
  const int top = std::max(firstPixelFrom(rect.top), 0);
  const int right = std::min(firstPixelFrom(rect.left + rect.width), width);
  const int bottom = std::min(firstPixelFrom(rect.top + rect.height), height);
  for (int y = top; y < bottom; y++) {
    for (int x = left; x < right; x++) {
      put(pixelAt(x, y), color);
    }
  }
}

void PixelCanvas::blendGlyph(const GlyphImage &glyph, int left, int top, Rgb color) {
  const int first_x = std::max(left + glyph.left, 0);
  const int first_y = std::max(top + glyph.top, 0);
  const int end_x = std::min(left + glyph.left + glyph.width, width);
  const int end_y = std::min(top + glyph.top + glyph.height, height);
  for (int y = first_y; y < end_y; y++) {
    const std::uint8_t *row =
        &glyph.coverage[static_cast<std::size_t>((y - top - glyph.top) * glyph.width)];
    for (int x = first_x; x < end_x; x++) {
      const int coverage = row[x - left - glyph.left];
      std::uint8_t *pixel = pixelAt(x, y);
      pixel[0] = mix(pixel[0], color.red, coverage);
      pixel[1] = mix(pixel[1], color.green, coverage);
      pixel[2] = mix(pixel[2], color.blue, coverage);
    }
  }
}

Rgb PixelCanvas::getPixel(int x, int y) const {
  const std::uint8_t *pixel = &bytes[offsetOf(x, y)];
  return {pixel[0], pixel[1], pixel[2]};
}

const std::uint8_t *PixelCanvas::getBytes() const {
  return bytes.data();
}

int PixelCanvas::getWidth() const {
  return width;
}

int PixelCanvas::getHeight() const {
  return height;
}

std::uint8_t *PixelCanvas::pixelAt(int x, int y) {
  return &bytes[offsetOf(x, y)];
}

std::size_t PixelCanvas::offsetOf(int x, int y) const {
  return static_cast<std::size_t>((y * width + x) * BYTES_PER_PIXEL);
}

} // namespace vn
