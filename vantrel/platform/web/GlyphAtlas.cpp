/*
 * Rasterises characters of a TrueType font with stb_truetype and keeps the results by code point
 * and size. A request to glyph looks in the map first; on a miss, rasterise finds the font's
 * glyph, draws it thin, emboldens it and places it relative to the line's top. Loading a font
 * empties the map, so images always belong to the current font.
 */
#include "vantrel/platform/web/GlyphAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace vn {

namespace {
const int FIRST_FONT = 0;
const int NO_GLYPH = 0;
const std::uint32_t LAST_CODE_POINT = 0x10FFFF;
// How far emboldening spreads each pixel, right and down.
const int BOLD_SPREAD = 1;

// The coverage at (x, y) of a rasterised image, 0 outside it.
std::uint8_t coverageAt(const std::vector<std::uint8_t> &image, int width, int height, int x,
                        int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return 0;
  }
  return image[static_cast<std::size_t>(y * width + x)];
}

// Thickens strokes as an outline grown by a pixel does: each pixel takes the
// most of its neighbours up and to the left.
GlyphImage embolden(const std::vector<std::uint8_t> &thin, int width, int height) {
  GlyphImage bold;
  // The extra column and row hold the spread of the thin image's right and bottom edges, which
  // would otherwise be cut off.
  bold.width = width + BOLD_SPREAD;
  bold.height = height + BOLD_SPREAD;
  bold.coverage.resize(static_cast<std::size_t>(bold.width * bold.height));
  for (int y = 0; y < bold.height; y++) {
    for (int x = 0; x < bold.width; x++) {
      std::uint8_t most = 0;
      for (int dy = 0; dy <= BOLD_SPREAD; dy++) {
        for (int dx = 0; dx <= BOLD_SPREAD; dx++) {
          // Reading up and left spreads ink down and right: a thin pixel at (4, 2) also reaches
          // (5, 2), (4, 3) and (5, 3). Taking the maximum, not a sum, keeps coverage within 255.
          most = std::max(most, coverageAt(thin, width, height, x - dx, y - dy));
        }
      }
      bold.coverage[static_cast<std::size_t>(y * bold.width + x)] = most;
    }
  }
  return bold;
}
} // namespace

GlyphAtlas::GlyphAtlas() : font(std::make_unique<stbtt_fontinfo>()), loaded(false) {}

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the complete
// type to delete it.
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(const std::string &font_file) {
  std::ifstream file(font_file, std::ios::binary);
  // stb_truetype keeps a pointer to these bytes, not a copy, so they must stay unchanged while the
  // font is in use.
  font_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  glyphs.clear();
  const int offset = stbtt_GetFontOffsetForIndex(font_bytes.data(), FIRST_FONT);
  loaded = !font_bytes.empty() && offset >= 0 &&
           stbtt_InitFont(font.get(), font_bytes.data(), offset) != 0;
  return loaded;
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

// The reference stays good while other glyphs are added, as a std::map does not move its entries,
// but the next load ends it. Empty images are kept too, so a missing character is looked up once
// per size.
const GlyphImage &GlyphAtlas::glyph(std::uint32_t code_point, unsigned int character_size) {
  const auto key = std::make_pair(code_point, character_size);
  auto found = glyphs.find(key);
  if (found == glyphs.end()) {
    found = glyphs.emplace(key, rasterise(code_point, character_size)).first;
  }
  return found->second;
}

GlyphImage GlyphAtlas::rasterise(std::uint32_t code_point, unsigned int character_size) const {
  const int glyph_index = glyphIndex(code_point);
  if (glyph_index == NO_GLYPH || stbtt_IsGlyphEmpty(font.get(), glyph_index)) {
    return GlyphImage();
  }
  const float scale =
      stbtt_ScaleForMappingEmToPixels(font.get(), static_cast<float>(character_size));
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(font.get(), glyph_index, scale, scale, &x0, &y0, &x1, &y1);
  const int width = x1 - x0;
  const int height = y1 - y0;
  std::vector<std::uint8_t> thin(static_cast<std::size_t>(width * height));
  stbtt_MakeGlyphBitmap(font.get(), thin.data(), width, height, width, scale, scale, glyph_index);
  GlyphImage image = embolden(thin, width, height);
  image.left = x0;
  // y0 counts down from the baseline, so it is negative above it: at size 16, a glyph reaching 12
  // pixels up has y0 = -12 and top = 4.
  image.top = static_cast<int>(character_size) + y0;
  return image;
}

} // namespace vn
