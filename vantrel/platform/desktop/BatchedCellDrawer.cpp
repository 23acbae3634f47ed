#include "vantrel/platform/desktop/BatchedCellDrawer.h"

#include <algorithm>

#include "vantrel/platform/desktop/FixedPipelineProjection.h"
#include "vantrel/platform/desktop/GlyphQuad.h"

namespace vn {

namespace {

const int VERTICES_PER_QUAD = 6;
const sf::Uint32 STRIKE_THROUGH_REFERENCE = U'x';

bool showsDefaultView(const sf::RenderTarget &target) {
  const sf::View &view = target.getView();
  const sf::Vector2f size(target.getSize());
  return view.getSize() == size && view.getCenter() == size / 2.0f && view.getRotation() == 0 &&
         view.getViewport() == sf::FloatRect(0, 0, 1, 1);
}

} // namespace

sf::FloatRect BatchedCellDrawer::Edges::toRect() const {
  return sf::FloatRect(left, top, right - left, bottom - top);
}

BatchedCellDrawer::Edges BatchedCellDrawer::Edges::cutTo(const sf::IntRect &pixels) const {
  return Edges{std::max(left, static_cast<float>(pixels.left)),
               std::max(top, static_cast<float>(pixels.top)),
               std::min(right, static_cast<float>(pixels.left + pixels.width)),
               std::min(bottom, static_cast<float>(pixels.top + pixels.height))};
}

BatchedCellDrawer::BatchedCellDrawer(sf::RenderTarget &new_target, const sf::Font &new_font)
    : target(&new_target), font(&new_font), character_size(0), projection(new_target.getView()),
      target_known(false) {}

void BatchedCellDrawer::draw(const CharacterCell &cell) {
  if (cell.character_size != character_size) {
    flush();
    character_size = cell.character_size;
    // sf::Text puts the 'x' on the page first, measuring it for its strike
    // through; so must this, for glyphs to lie where per-cell drawing's do:
    // where a glyph lies on the page can shade its edges a level apart.
    font->getGlyph(STRIKE_THROUGH_REFERENCE, character_size, true);
  }
  if (vertices.empty()) {
    projection = FixedPipelineProjection(target->getView());
  }
  addRectangle(cell);
  addGlyph(cell);
}

void BatchedCellDrawer::addRectangle(const CharacterCell &cell) {
  const sf::FloatRect &box = cell.background;
  // As sf::RectangleShape: a quad of its size, moved to its position.
  sf::FloatRect drawn = box;
  if (target_known) {
    if (!drawn_area.isOnTarget(box)) {
      return;
    }
    if (cell.background_color != cleared_color) {
      drawn_area.add(box);
    } else {
      // In the cleared colour it changes only pixels drawn on since the
      // clear. Cut to those: a whole-pixel cut never passes through a pixel's
      // centre, so the part drawn covers just the pixels the whole one would
      // there.
      const sf::IntRect touched = drawn_area.touchedBounds(box);
      if (touched.width <= 0 || touched.height <= 0) {
        return;
      }
      const Edges whole{box.left, box.top, box.left + box.width, box.top + box.height};
      drawn = whole.cutTo(touched).toRect();
    }
  }
  addQuad({drawn.left, drawn.top}, Edges{0, 0, drawn.width, drawn.height}, cell.background_color,
          GlyphQuad::WHITE_TEXELS);
}

void BatchedCellDrawer::addGlyph(const CharacterCell &cell) {
  if (GlyphQuad::isBlank(cell.code_point)) {
    return;
  }
  // A glyph new to the page may grow it: its texels and those of the glyphs
  // queued before it stay where they were, counted in pixels, and the page is
  // sized to texture coordinates only when the batch is drawn.
  const GlyphQuad quad =
      GlyphQuad::of(font->getGlyph(cell.code_point, character_size, true), character_size);
  const Edges &local = quad.local;
  const Edges placed{cell.origin.x + local.left, cell.origin.y + local.top,
                     cell.origin.x + local.right, cell.origin.y + local.bottom};
  const sf::FloatRect box = placed.toRect();
  if (target_known && !drawn_area.isOnTarget(box)) {
    return;
  }
  addQuad(cell.origin, local, cell.color, quad.texture);
  if (target_known) {
    drawn_area.add(box);
  }
}

void BatchedCellDrawer::addQuad(sf::Vector2f translation, const Edges &local, sf::Color color,
                                const Edges &texture) {
  const sf::Vector2f origin = projection.placeOrigin(translation);
  const sf::Vector2f top_left = projection.place(origin, {local.left, local.top});
  const sf::Vector2f top_right = projection.place(origin, {local.right, local.top});
  const sf::Vector2f bottom_left = projection.place(origin, {local.left, local.bottom});
  const sf::Vector2f bottom_right = projection.place(origin, {local.right, local.bottom});
  const sf::Vertex quad[VERTICES_PER_QUAD] = {
      {top_left, color, {texture.left, texture.top}},
      {top_right, color, {texture.right, texture.top}},
      {bottom_left, color, {texture.left, texture.bottom}},
      {bottom_left, color, {texture.left, texture.bottom}},
      {top_right, color, {texture.right, texture.top}},
      {bottom_right, color, {texture.right, texture.bottom}},
  };
  vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
}

void BatchedCellDrawer::flush() {
  if (vertices.empty()) {
    return;
  }
  const sf::View shown = target->getView();
  target->setView(FixedPipelineProjection::clipSpaceView(shown));
  target->draw(vertices.data(), vertices.size(), sf::Triangles,
               sf::RenderStates(&font->getTexture(character_size)));
  target->setView(shown);
  vertices.clear();
}

void BatchedCellDrawer::targetCleared(sf::Color color) {
  cleared_color = color;
  drawn_area.reset(target->getSize());
  // Pixel boxes are only right when positions are the target's own pixels.
  target_known = showsDefaultView(*target);
}

void BatchedCellDrawer::targetHandedOut() {
  target_known = false;
}

} // namespace vn
