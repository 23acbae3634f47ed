#ifndef VN_GLYPH_QUAD_H
#define VN_GLYPH_QUAD_H

#include <SFML/Config.hpp>
#include <SFML/Graphics/Glyph.hpp>

#include "vantrel/platform/desktop/BatchedCellDrawer.h"

namespace vn {

/// Where sf::Text puts one glyph's quad in its own coordinates, and the part
/// of the font's page the quad shows.
struct GlyphQuad {
  /// The quad's sides in the text's coordinates.
  BatchedCellDrawer::Edges local;
  /// Its texture coordinates on the font's page, in texels.
  BatchedCellDrawer::Edges texture;

  /// As sf::Text: the pen starts one character size down, and the quad and
  /// its texture rectangle are the glyph's grown by the padding on every side.
  static GlyphQuad of(const sf::Glyph &glyph, unsigned int character_size);

  /// A texture point inside the opaque white square that sf::Font keeps at the
  /// top-left corner of every page: a quad showing it takes its own colour.
  static const BatchedCellDrawer::Edges WHITE_TEXELS;

  /// Whether sf::Text only moves its pen for `code`, or skips it.
  static bool isBlank(sf::Uint32 code);
};

} // namespace vn

#endif
