#ifndef VN_PLATFORM_PAINT_GLYPH_ATLAS_H
#define VN_PLATFORM_PAINT_GLYPH_ATLAS_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct stbtt_fontinfo;

namespace vn {

/// One character's coverage, 0 to 255 a pixel, row by row, and where it sits
/// from the text origin: `left` across, `top` down from the line's top.
struct GlyphImage {
  /// The size of `coverage` in pixels.
  ///@{
  int width = 0;
  int height = 0;
  ///@}
  /// Where the image's top-left pixel sits from the text origin.
  ///@{
  int left = 0;
  int top = 0;
  ///@}
  /// The coverage of every pixel, row by row.
  std::vector<std::uint8_t> coverage;
  /// Each row's first covered pixel and the one past its last, so that
  /// blending skips the empty ends; an empty row has both 0.
  ///@{
  std::vector<int> row_starts;
  std::vector<int> row_ends;
  ///@}

  /// Sets row_starts and row_ends from the coverage.
  void findRowSpans();
};

/// The glyphs of one TrueType font, rasterised once per character and size
/// at a scale of device pixels to the picture's pixels, emboldened by a
/// pixel (one at each whole step of the scale) as bold text is drawn.
class GlyphAtlas {
public:
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas &) = delete;
  GlyphAtlas &operator=(const GlyphAtlas &) = delete;

  /// Reads the font from `font_file`; false when it is no font.
  bool load(const std::string &font_file);

  /// Rasterises from now on for `new_scale` device pixels a pixel (1 unless
  /// the screen is a high-density one); below 1 counts as 1.
  void setScale(float new_scale);

  /// Whether the font has a glyph of its own for `code_point`; false before
  /// a font is loaded.
  bool hasCharacter(std::uint32_t code_point) const;

  /// The glyph of `code_point` at `character_size` pixels to the em times
  /// the scale, its baseline that many device pixels below the line's top;
  /// the font's missing-glyph box for a character it lacks, and empty for a
  /// blank (a space, tab, line feed or carriage return) or a character whose
  /// glyph has no outline.
  const GlyphImage &glyph(std::uint32_t code_point, unsigned int character_size);

private:
  /// The font's glyph for `code_point`, 0 when it has none.
  int glyphIndex(std::uint32_t code_point) const;
  GlyphImage rasterise(std::uint32_t code_point, unsigned int character_size) const;

  std::vector<unsigned char> font_bytes;
  std::unique_ptr<stbtt_fontinfo> font;
  bool loaded;
  float scale;
  std::map<std::pair<std::uint32_t, unsigned int>, GlyphImage> glyphs;
};

} // namespace vn

#endif
