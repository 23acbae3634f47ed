/*
 * Draws boxes and glyphs into a row-major array of opaque 32-bit pixels. Both drawing calls first
 * cut their area to getBox(), so their row loops index the array without further checks.
 * blendGlyph narrows each row to the columns that matter and hands them to blendSpan, which takes
 * four pixels at a time with SSE2 and the rest singly. Both paths must round alike, or a glyph's
 * shade would depend on where its span starts.
 */
#include "vantrel/platform/paint/PixelCanvas.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vn {

namespace {
const std::uint8_t OPAQUE = 255;
const int FULL_COVERAGE = 255;

// Red, green, blue and alpha in memory order on a little-endian machine (x86,
// ARM and WebAssembly alike).
std::uint32_t packed(Rgb color) {
  // Each byte is widened to unsigned before its shift, since 255 << 24 does not fit a signed int.
  // Red 1, green 2 and blue 3 give 0xFF030201.
  return static_cast<std::uint32_t>(color.red) | static_cast<std::uint32_t>(color.green) << 8 |
         static_cast<std::uint32_t>(color.blue) << 16 | static_cast<std::uint32_t>(OPAQUE) << 24;
}

Rgb unpacked(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

// Two 8-bit lanes of a pixel (red and blue, or green and alpha), each in
// its own 16 bits.
const std::uint32_t LANES = 0x00FF00FF;
const std::uint32_t LANE_HALF = 0x007F007F;
const std::uint32_t LANE_ONE = 0x00010001;

// Each lane's (under * (255 - coverage) + over * coverage + 127) / 255. Both
// lanes are worked at once: a lane's sum stays below 65 536, and x / 255 is
// (x + 1 + x / 256) / 256 below that.
std::uint32_t mixLanes(std::uint32_t under, std::uint32_t over, std::uint32_t coverage) {
  // With under 0, over 200 and coverage 128 a lane sums to 25 600 + 127 = 25 727, and (25 727 + 1
  // + 100) >> 8 gives 100.
  const std::uint32_t sum =
      under * (static_cast<std::uint32_t>(FULL_COVERAGE) - coverage) + over * coverage + LANE_HALF;
  // Each shift pushes the upper lane's low byte into the lower lane; the masks remove it.
  return ((sum + LANE_ONE + ((sum >> 8) & LANES)) >> 8) & LANES;
}
// The two ends skip the arithmetic; blendPixel would give the same pixels.
std::uint32_t blendCovered(std::uint32_t under, std::uint32_t over, int coverage) {
  if (coverage == FULL_COVERAGE) {
    return over;
  }
  return coverage == 0 ? under : blendPixel(under, over, coverage);
}

#if defined(__SSE2__)
const std::uint32_t NOTHING_COVERED = 0;
const std::uint32_t ALL_COVERED = 0xFFFFFFFF;

// Four pixels at once, each channel in 16 bits, by the same formula as
// blendPixel: a channel's sum stays below 65 536.
__m128i blendFour(__m128i under, __m128i over, std::uint32_t coverages) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(coverages));
  // Each pixel's coverage in each of its four channels.
  const __m128i pairs = _mm_unpacklo_epi8(bytes, bytes);
  // Doubling twice turns coverages 1, 2, 3, 4 into 1 1 1 1 2 2 2 2 and so on, one byte for each
  // channel.
  const __m128i spread = _mm_unpacklo_epi16(pairs, pairs);
  const __m128i full = _mm_set1_epi16(FULL_COVERAGE);
  const __m128i half = _mm_set1_epi16(FULL_COVERAGE / 2);
  const __m128i one = _mm_set1_epi16(1);
  const auto mixHalf = [&](__m128i below, __m128i above, __m128i weight) {
    // Products reach 65 025, past a signed 16-bit value, but their low 16 bits are right either
    // way and the logical shifts below read them as unsigned.
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(full, weight)),
                                    _mm_mullo_epi16(above, weight)),
                      half);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8)), 8);
  };
  const __m128i low = mixHalf(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(over, zero),
                              _mm_unpacklo_epi8(spread, zero));
  const __m128i high = mixHalf(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(over, zero),
                               _mm_unpackhi_epi8(spread, zero));
  // Each channel is at most 255 by now, so the saturating pack alters none.
  return _mm_packus_epi16(low, high);
}
#endif

// Lays `solid` by `coverage` over `count` pixels from `pixel`.
void blendSpan(std::uint32_t *pixel, const std::uint8_t *coverage, int count, std::uint32_t solid) {
#if defined(__SSE2__)
  const __m128i over = _mm_set1_epi32(static_cast<int>(solid));
  // Ten pixels make two groups of four and leave two for the loop below. A fully covered group is
  // stored without reading what lies under it, and a bare one is not touched.
  for (; count >= 4; count -= 4, pixel += 4, coverage += 4) {
    std::uint32_t four = 0;
    // Copied rather than read through a cast, as a span's coverage may start at any address.
    std::memcpy(&four, coverage, sizeof four);
    if (four == ALL_COVERED) {
      _mm_storeu_si128(reinterpret_cast<__m128i *>(pixel), over);
    } else if (four != NOTHING_COVERED) {
      const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixel));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(pixel), blendFour(under, over, four));
    }
  }
#endif
  for (; count > 0; count--, pixel++, coverage++) {
    *pixel = blendCovered(*pixel, solid, *coverage);
  }
}
} // namespace

std::uint32_t blendPixel(std::uint32_t under, std::uint32_t over, int coverage) {
  const auto weight = static_cast<std::uint32_t>(coverage);
  // Green and alpha are shifted down into the lanes and back up; mixLanes returns nothing outside
  // its lanes, so the two halves join without overlap.
  return mixLanes(under & LANES, over & LANES, weight) |
         mixLanes((under >> 8) & LANES, (over >> 8) & LANES, weight) << 8;
}

// Discards the old picture even when the size stays the same, and may move the storage, so a
// pointer from getBytes() must be fetched again afterwards. A negative size counts as 0, which
// leaves nothing to draw on.
void PixelCanvas::resize(int new_width, int new_height) {
  width = std::max(new_width, 0);
  height = std::max(new_height, 0);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                packed(Rgb{0, 0, 0}));
}

void PixelCanvas::fillBox(const PixelBox &box, Rgb color) {
  const PixelBox inside = box.intersection(getBox());
  // Boxes that do not meet can give an intersection with its sides reversed; it must be caught
  // before an offset is made from them.
  if (inside.isEmpty()) {
    return;
  }
  for (int y = inside.top; y < inside.bottom; y++) {
    std::fill_n(&pixels[offsetOf(inside.left, y)], inside.right - inside.left, packed(color));
  }
}

void PixelCanvas::blendGlyph(const GlyphImage &glyph, int left, int top, Rgb color,
                             const PixelBox &cut) {
  const PixelBox image = {left, top, left + glyph.width, top + glyph.height};
  const PixelBox inside = image.intersection(cut).intersection(getBox());
  if (inside.isEmpty()) {
    return;
  }
  const std::uint32_t solid = packed(color);
  // The row bounds count only when both lists have one entry for each row; otherwise the whole
  // clipped row is blended.
  const bool has_spans = glyph.row_starts.size() == static_cast<std::size_t>(glyph.height) &&
                         glyph.row_ends.size() == static_cast<std::size_t>(glyph.height);
  for (int y = inside.top; y < inside.bottom; y++) {
    const auto glyph_row = static_cast<std::size_t>(y - top);
    const std::uint8_t *row = &glyph.coverage[glyph_row * static_cast<std::size_t>(glyph.width)];
    // Row bounds are measured from the glyph's left edge: with left 10, bounds 2 and 6 and a cut
    // from 13, the span runs from 13 up to 16.
    const int first =
        has_spans ? std::max(inside.left, left + glyph.row_starts[glyph_row]) : inside.left;
    const int end =
        has_spans ? std::min(inside.right, left + glyph.row_ends[glyph_row]) : inside.right;
    if (first >= end) {
      continue;
    }
    // The coverage pointer skips the columns cut off on the left: three when left is -3 and first
    // is 0.
    blendSpan(&pixels[offsetOf(first, y)], row + (first - left), end - first, solid);
  }
}

PixelBox PixelCanvas::getBox() const {
  return {0, 0, width, height};
}

Rgb PixelCanvas::getPixel(int x, int y) const {
  return unpacked(pixels[offsetOf(x, y)]);
}

const std::uint8_t *PixelCanvas::getBytes() const {
  return reinterpret_cast<const std::uint8_t *>(pixels.data());
}

int PixelCanvas::getWidth() const {
  return width;
}

int PixelCanvas::getHeight() const {
  return height;
}

// Callers keep x and y inside the picture. On a canvas 10 wide, (3, 2) is word 23.
std::size_t PixelCanvas::offsetOf(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

} // namespace vn
