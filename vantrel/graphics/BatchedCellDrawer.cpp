#include "vantrel/graphics/BatchedCellDrawer.h"

#include <string>

#include <SFML/System/String.hpp>

namespace vn {

namespace {

// sf::Text grows every glyph's quad and texture rectangle by this much.
const float GLYPH_PADDING = 1;

// A texture point inside the opaque white square that sf::Font keeps at the
// top-left corner of every glyph page.
const sf::FloatRect WHITE_TEXELS(1, 1, 0, 0);

const int VERTICES_PER_QUAD = 6;

// Characters that sf::Text only moves its pen for, or skips.
bool drawsNoGlyph(sf::Uint32 code) {
  return code == U' ' || code == U'\n' || code == U'\t' || code == U'\r';
}

bool showsDefaultView(const sf::RenderTarget &target) {
  const sf::View &view = target.getView();
  const sf::Vector2f size(target.getSize());
  return view.getSize() == size && view.getCenter() == size / 2.0f && view.getRotation() == 0 &&
         view.getViewport() == sf::FloatRect(0, 0, 1, 1);
}

} // namespace

BatchedCellDrawer::BatchedCellDrawer(sf::RenderTarget &new_target, const sf::Font &new_font)
    : target(&new_target), font(&new_font), character_size(0), target_known(false) {
  for (std::size_t byte = 0; byte < code_points.size(); byte++) {
    code_points[byte] = sf::String(std::string(1, static_cast<char>(byte)))[0];
  }
}

void BatchedCellDrawer::draw(const CharacterCell &cell) {
  if (cell.character_size != character_size) {
    flush();
    character_size = cell.character_size;
  }
  if (!rectangleChangesNothing(cell)) {
    addRectangle(cell);
  }
  addGlyph(cell);
}

bool BatchedCellDrawer::rectangleChangesNothing(const CharacterCell &cell) const {
  if (!target_known) {
    return false;
  }
  return !drawn_area.isOnTarget(cell.background) ||
         (cell.background_color == cleared_color && !drawn_area.touches(cell.background));
}

void BatchedCellDrawer::addRectangle(const CharacterCell &cell) {
  const sf::FloatRect &box = cell.background;
  // As sf::RectangleShape: corners from (0, 0), moved to the box's corner.
  addQuad(sf::FloatRect(0, 0, box.width, box.height), sf::Vector2f(box.left, box.top),
          cell.background_color, WHITE_TEXELS);
  // A rectangle in the cleared colour leaves every pixel in that colour, so
  // only others count as drawn.
  if (target_known && cell.background_color != cleared_color) {
    drawn_area.add(box);
  }
}

void BatchedCellDrawer::addGlyph(const CharacterCell &cell) {
  const sf::Uint32 code = code_points[static_cast<unsigned char>(cell.ch)];
  if (drawsNoGlyph(code)) {
    return;
  }
  // As sf::Text: the pen starts one character size down, and the quad and its
  // texture rectangle are the glyph's grown by the padding on every side.
  const sf::Glyph &glyph = font->getGlyph(code, character_size, true);
  const float pen_y = static_cast<float>(character_size);
  const float left = glyph.bounds.left - GLYPH_PADDING;
  const float top = glyph.bounds.top - GLYPH_PADDING;
  const float right = glyph.bounds.left + glyph.bounds.width + GLYPH_PADDING;
  const float bottom = glyph.bounds.top + glyph.bounds.height + GLYPH_PADDING;
  const sf::FloatRect local(left, pen_y + top, right - left, (pen_y + bottom) - (pen_y + top));
  const sf::FloatRect box(cell.origin.x + local.left, cell.origin.y + local.top, local.width,
                          local.height);
  if (target_known && !drawn_area.isOnTarget(box)) {
    return;
  }
  const sf::IntRect &texels = glyph.textureRect;
  const sf::FloatRect texture_box(static_cast<float>(texels.left) - GLYPH_PADDING,
                                  static_cast<float>(texels.top) - GLYPH_PADDING,
                                  static_cast<float>(texels.width) + 2 * GLYPH_PADDING,
                                  static_cast<float>(texels.height) + 2 * GLYPH_PADDING);
  addQuad(local, cell.origin, cell.color, texture_box);
  if (target_known) {
    drawn_area.add(box);
  }
}

void BatchedCellDrawer::addQuad(const sf::FloatRect &local, sf::Vector2f origin, sf::Color color,
                                const sf::FloatRect &texture_box) {
  const float left = origin.x + local.left;
  const float right = origin.x + (local.left + local.width);
  const float top = origin.y + local.top;
  const float bottom = origin.y + (local.top + local.height);
  const float u1 = texture_box.left;
  const float v1 = texture_box.top;
  const float u2 = texture_box.left + texture_box.width;
  const float v2 = texture_box.top + texture_box.height;
  const sf::Vertex quad[VERTICES_PER_QUAD] = {
      {{left, top}, color, {u1, v1}},    {{right, top}, color, {u2, v1}},
      {{left, bottom}, color, {u1, v2}}, {{left, bottom}, color, {u1, v2}},
      {{right, top}, color, {u2, v1}},   {{right, bottom}, color, {u2, v2}},
  };
  vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
}

void BatchedCellDrawer::flush() {
  if (vertices.empty()) {
    return;
  }
  target->draw(vertices.data(), vertices.size(), sf::Triangles,
               sf::RenderStates(&font->getTexture(character_size)));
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
