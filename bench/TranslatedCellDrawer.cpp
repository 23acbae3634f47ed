/*
 * Draws each cell at once as a triangle list of at most two quads, built around the cell's origin
 * and moved into place by the render transform. The cleared colour, kept between calls, decides
 * whether a background quad is needed.
 */
#include "TranslatedCellDrawer.h"

#include <SFML/Graphics/RenderStates.hpp>

#include "vantrel/platform/desktop/GlyphQuad.h"

namespace vn {

TranslatedCellDrawer::TranslatedCellDrawer(sf::RenderTarget &new_target, const sf::Font &new_font)
    : target(&new_target), font(&new_font), cleared_color(sf::Color::Transparent) {}

void TranslatedCellDrawer::draw(const CharacterCell &cell) {
  vertices.clear();
  if (cell.background_color != cleared_color) {
    const sf::FloatRect &box = cell.background;
    // Makes the box relative to the origin: a box from 13.4, 12.8 wide, with origin 12 spans 1.4
    // to 14.2.
    const float left = box.left - cell.origin.x;
    const float top = box.top - cell.origin.y;
    addQuad({left, top, left + box.width, top + box.height}, cell.background_color,
            GlyphQuad::WHITE_TEXELS);
  }
  if (!GlyphQuad::isBlank(cell.code_point)) {
    // Glyph and texture must use the same character size, as sf::Font keeps a texture per size.
    const GlyphQuad glyph = GlyphQuad::of(font->getGlyph(cell.code_point, cell.character_size, true),
                                          cell.character_size);
    // Added after the background so that the glyph lands on top.
    addQuad(glyph.local, cell.color, glyph.texture);
  }
  sf::RenderStates states(&font->getTexture(cell.character_size));
  states.transform.translate(cell.origin);
  // A blank character on the cleared colour leaves nothing to draw.
  if (vertices.empty()) {
    return;
  }
  target->draw(vertices.data(), vertices.size(), sf::Triangles, states);
}

void TranslatedCellDrawer::addQuad(const BatchedCellDrawer::Edges &local, sf::Color color,
                                   const BatchedCellDrawer::Edges &texture) {
  // Two triangles in the order sf::Text gives a glyph's.
  const sf::Vertex quad[] = {
      {{local.left, local.top}, color, {texture.left, texture.top}},
      {{local.right, local.top}, color, {texture.right, texture.top}},
      {{local.left, local.bottom}, color, {texture.left, texture.bottom}},
      {{local.left, local.bottom}, color, {texture.left, texture.bottom}},
      {{local.right, local.top}, color, {texture.right, texture.top}},
      {{local.right, local.bottom}, color, {texture.right, texture.bottom}},
  };
  vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
}

// Nothing is pending, since draw submits each cell itself.
void TranslatedCellDrawer::flush() {}

void TranslatedCellDrawer::targetCleared(sf::Color color) {
  cleared_color = color;
}

// Transparent matches no opaque background, so those rectangles are drawn until the next
// targetCleared.
void TranslatedCellDrawer::targetHandedOut() {
  cleared_color = sf::Color::Transparent;
}

} // namespace vn
