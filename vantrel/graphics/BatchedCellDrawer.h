#ifndef VN_BATCHED_CELL_DRAWER_H
#define VN_BATCHED_CELL_DRAWER_H

#include <array>
#include <vector>

#include <SFML/Graphics/Vertex.hpp>

#include "vantrel/graphics/CellDrawer.h"
#include "vantrel/graphics/DrawnArea.h"

namespace vn {

/// Queues cells as triangles in one vertex array and draws the queue in one
/// draw call. Glyphs are placed exactly where sf::Text places them, and
/// rectangles take their colour from the font page's white corner, so both
/// share the page's texture and keep their order.
///
/// While the target is known to have been cleared, a background rectangle
/// that provably changes no pixel (in the cleared colour, over pixels nothing
/// has drawn on since the clear) is left out, and so is anything wholly off
/// the target.
class BatchedCellDrawer : public CellDrawer {
public:
  BatchedCellDrawer(sf::RenderTarget &target, const sf::Font &font);

  void draw(const CharacterCell &cell) override;
  void flush() override;
  void targetCleared(sf::Color color) override;
  void targetHandedOut() override;

private:
  bool rectangleChangesNothing(const CharacterCell &cell) const;
  void addRectangle(const CharacterCell &cell);
  void addGlyph(const CharacterCell &cell);

  /// Two triangles in the order sf::Text gives a glyph's, for a quad with
  /// corners at `local` that a drawable would draw translated by `origin`.
  void addQuad(const sf::FloatRect &local, sf::Vector2f origin, sf::Color color,
               const sf::FloatRect &texture_box);

  sf::RenderTarget *target;
  const sf::Font *font;
  std::vector<sf::Vertex> vertices;
  /// The size of the glyphs queued; their page is the texture drawn with.
  unsigned int character_size;
  /// The code point sf::Text gives each char, as its string conversion does.
  std::array<sf::Uint32, 256> code_points;

  /// Whether `cleared_color` and `drawn_area` tell what the target holds.
  bool target_known;
  sf::Color cleared_color;
  DrawnArea drawn_area;
};

} // namespace vn

#endif
