#include "vantrel/platform/paint/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace vn {

namespace {
const int FIRST_FONT = 0;
// A font file's table directory header: its version and four counts.
const std::size_t FONT_HEADER_BYTES = 12;
const int NO_GLYPH = 0;
const std::uint32_t LAST_CODE_POINT = 0x10FFFF;
const float SMALLEST_SCALE = 1;

// Characters that only move a text's pen, drawing nothing.
bool isBlank(std::uint32_t code_point) {
  return code_point == U' ' || code_point == U'\t' || code_point == U'\n' || code_point == U'\r';
}

// The coverage at (x, y) of a rasterised image, 0 outside it.
std::uint8_t coverageAt(const std::vector<std::uint8_t> &image, int width, int height, int x,
                        int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return 0;
  }
  return image[static_cast<std::size_t>(y * width + x)];
}

// Thickens strokes as an outline grown by `spread` pixels does: each pixel
// takes the most of its neighbours up and to the left.
GlyphImage embolden(const std::vector<std::uint8_t> &thin, int width, int height, int spread) {
  GlyphImage bold;
  bold.width = width + spread;
  bold.height = height + spread;
  bold.coverage.resize(static_cast<std::size_t>(bold.width * bold.height));
  for (int y = 0; y < bold.height; y++) {
    for (int x = 0; x < bold.width; x++) {
      std::uint8_t most = 0;
      for (int dy = 0; dy <= spread; dy++) {
        for (int dx = 0; dx <= spread; dx++) {
          most = std::max(most, coverageAt(thin, width, height, x - dx, y - dy));
        }
      }
      bold.coverage[static_cast<std::size_t>(y * bold.width + x)] = most;
    }
  }
  bold.findRowSpans();
  return bold;
}
} // namespace

void GlyphImage::findRowSpans() {
  row_starts.assign(static_cast<std::size_t>(height), 0);
  row_ends.assign(static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; y++) {
    const auto first = coverage.begin() + static_cast<std::ptrdiff_t>(y) * width;
    const auto end = first + width;
    const auto start = std::find_if(first, end, [](std::uint8_t value) { return value != 0; });
    if (start == end) {
      continue;
    }
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(start),
                     [](std::uint8_t value) { return value != 0; });
    row_starts[static_cast<std::size_t>(y)] = static_cast<int>(start - first);
    row_ends[static_cast<std::size_t>(y)] = static_cast<int>(last.base() - first);
  }
}

GlyphAtlas::GlyphAtlas()
    : font(std::make_unique<stbtt_fontinfo>()), loaded(false), scale(SMALLEST_SCALE) {}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(const std::string &font_file) {
  std::ifstream file(font_file, std::ios::binary | std::ios::ate);
  const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : 0;
  font_bytes.assign(static_cast<std::size_t>(std::max<std::streamoff>(length, 0)), 0);
  file.seekg(0);
  file.read(reinterpret_cast<char *>(font_bytes.data()),
            static_cast<std::streamsize>(font_bytes.size()));
  if (!file) {
    font_bytes.clear();
  }
  glyphs.clear();
  // stb_truetype reads the header's fields without looking at the length.
  loaded = false;
  if (font_bytes.size() < FONT_HEADER_BYTES) {
    return false;
  }
  const int offset = stbtt_GetFontOffsetForIndex(font_bytes.data(), FIRST_FONT);
  loaded = offset >= 0 && stbtt_InitFont(font.get(), font_bytes.data(), offset) != 0;
  return loaded;
}

void GlyphAtlas::setScale(float new_scale) {
  const float wanted = std::max(new_scale, SMALLEST_SCALE);
  if (wanted != scale) {
    scale = wanted;
    glyphs.clear();
  }
}

bool GlyphAtlas::hasCharacter(std::uint32_t code_point) const {
  return glyphIndex(code_point) != NO_GLYPH;
}

int GlyphAtlas::glyphIndex(std::uint32_t code_point) const {
  if (!loaded || code_point > LAST_CODE_POINT) {
    return NO_GLYPH;
  }
  return stbtt_FindGlyphIndex(font.get(), static_cast<int>(code_point));
}

const GlyphImage &GlyphAtlas::glyph(std::uint32_t code_point, unsigned int character_size) {
  const auto key = std::make_pair(code_point, character_size);
  auto found = glyphs.find(key);
  if (found == glyphs.end()) {
    found = glyphs.emplace(key, rasterise(code_point, character_size)).first;
  }
  return found->second;
}

GlyphImage GlyphAtlas::rasterise(std::uint32_t code_point, unsigned int character_size) const {
  // A character the font lacks is drawn as its glyph 0, the missing-glyph box.
  const int glyph_index = glyphIndex(code_point);
  if (!loaded || isBlank(code_point) || stbtt_IsGlyphEmpty(font.get(), glyph_index)) {
    return GlyphImage();
  }
  const float em_pixels = static_cast<float>(character_size) * scale;
  const float font_scale = stbtt_ScaleForMappingEmToPixels(font.get(), em_pixels);
  // Emboldening spreads right and down: the outline is moved back by half
  // the spread first, so that it grows evenly on every side.
  const int spread = static_cast<int>(std::lround(scale));
  const float shift = -0.5F * static_cast<float>(spread);
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(font.get(), glyph_index, font_scale, font_scale, shift, shift,
                                  &x0, &y0, &x1, &y1);
  const int width = x1 - x0;
  const int height = y1 - y0;
  std::vector<std::uint8_t> thin(static_cast<std::size_t>(width * height));
  stbtt_MakeGlyphBitmapSubpixel(font.get(), thin.data(), width, height, width, font_scale,
                                font_scale, shift, shift, glyph_index);
  GlyphImage image = embolden(thin, width, height, spread);
  image.left = x0;
  image.top = static_cast<int>(std::lround(em_pixels)) + y0;
  return image;
}

} // namespace vn
