#ifndef VN_BATCHED_CELL_DRAWER_H
#define VN_BATCHED_CELL_DRAWER_H

#include <vector>

#include <SFML/Graphics/Vertex.hpp>

#include "vantrel/platform/desktop/CellDrawer.h"
#include "vantrel/platform/desktop/DrawnArea.h"
#include "vantrel/platform/desktop/FixedPipelineProjection.h"

namespace vn {

/// Queues cells as triangles in a vertex array and draws them together when
/// flushed. Glyphs are placed exactly where sf::Text places them, and
/// rectangles take their colour from the font page's white corner, so both
/// share the page's texture and keep their order.
///
/// A drawable's translation is folded into OpenGL's projection, and a vertex
/// moved beforehand can project one rounding step apart, enough to shade the
/// odd antialiased edge pixel one level differently. So each quad is placed
/// in clip coordinates by the very arithmetic that projects sf::Text and
/// sf::RectangleShape with their own translations (FixedPipelineProjection),
/// and drawn through a view that leaves clip coordinates as they are: every
/// cell of one character size goes in one draw call. The picture is exact
/// where the window's scale is; elsewhere an antialiased edge pixel here and
/// there is shaded a level apart, because Mesa's software rasteriser shades a
/// glyph depending on what was drawn before it, not because of the positions.
///
/// While the target is known to have been cleared, what provably changes no
/// pixel is left out: anything wholly off the target, and a background
/// rectangle in the cleared colour wherever nothing has drawn since the clear
/// (it is cut to the part that may cover something, or dropped).
class BatchedCellDrawer : public CellDrawer {
public:
  /// A quad's sides, as positions or texture coordinates.
  struct Edges {
    /// The left and top sides, and the right and bottom ones.
    ///@{
    float left;
    float top;
    float right;
    float bottom;
    ///@}

    /// The same quad as a position and a size.
    sf::FloatRect toRect() const;
    /// The part inside whole pixels `pixels`.
    Edges cutTo(const sf::IntRect &pixels) const;
  };

  /// Draws on `target` with `font`; both must outlive the drawer.
  BatchedCellDrawer(sf::RenderTarget &target, const sf::Font &font);

  void draw(const CharacterCell &cell) override;
  void flush() override;
  void targetCleared(sf::Color color) override;
  void targetHandedOut() override;

private:
  void addRectangle(const CharacterCell &cell);
  void addGlyph(const CharacterCell &cell);

  /// Two triangles in the order sf::Text gives a glyph's, at `local` in a
  /// drawable moved by `translation`.
  void addQuad(sf::Vector2f translation, const Edges &local, sf::Color color, const Edges &texture);

  sf::RenderTarget *target;
  const sf::Font *font;
  std::vector<sf::Vertex> vertices;
  /// The size of the glyphs queued; their page is the texture drawn with.
  unsigned int character_size;
  /// How the target's view projects the queued cells.
  FixedPipelineProjection projection;

  /// Whether `cleared_color` and `drawn_area` tell what the target holds.
  bool target_known;
  sf::Color cleared_color;
  DrawnArea drawn_area;
};

} // namespace vn

#endif
