/*
 * Works out from a font glyph where its padded quad lies in a text's coordinates and which texels
 * it shows.
 */
#include "vantrel/platform/desktop/GlyphQuad.h"

namespace vn {

namespace {
// sf::Text grows every glyph's quad and texture rectangle by this much.
const float GLYPH_PADDING = 1;
} // namespace

// All four sides are equal, so every corner samples the same point.
const BatchedCellDrawer::Edges GlyphQuad::WHITE_TEXELS{1, 1, 1, 1};

GlyphQuad GlyphQuad::of(const sf::Glyph &glyph, unsigned int character_size) {
  const float pen_y = static_cast<float>(character_size);
  const sf::FloatRect &box = glyph.bounds;
  const sf::IntRect &texels = glyph.textureRect;
  // With size 30, a glyph with top -20 and height 20 spans 9 to 31: 30 - 21 above, 30 + 0 + 1
  // below.
  return GlyphQuad{{box.left - GLYPH_PADDING, pen_y + (box.top - GLYPH_PADDING),
                    box.left + box.width + GLYPH_PADDING,
                    pen_y + (box.top + box.height + GLYPH_PADDING)},
                   {static_cast<float>(texels.left) - GLYPH_PADDING,
                    static_cast<float>(texels.top) - GLYPH_PADDING,
                    static_cast<float>(texels.left + texels.width) + GLYPH_PADDING,
                    static_cast<float>(texels.top + texels.height) + GLYPH_PADDING}};
}

bool GlyphQuad::isBlank(sf::Uint32 code) {
  return code == U' ' || code == U'\n' || code == U'\t' || code == U'\r';
}

} // namespace vn
