#ifndef VN_BENCH_TRANSLATED_CELL_DRAWER_H
#define VN_BENCH_TRANSLATED_CELL_DRAWER_H

#include <vector>

#include <SFML/Graphics/Vertex.hpp>

#include "vantrel/platform/desktop/BatchedCellDrawer.h"
#include "vantrel/platform/desktop/CellDrawer.h"

namespace vn {

/// The batched quads, but each cell in a draw call of its own with the cell's
/// translation as the drawable's transform, as sf::Text is drawn: OpenGL then
/// projects every glyph vertex by the very steps it takes for sf::Text (its
/// pixels still differ from per-cell drawing exactly where the batched ones
/// do). The rectangle rides in
/// the same call (an exact one would need a call of its own, costing more),
/// and after a clear every rectangle in the cleared colour is left out, even
/// where it should cover a neighbour's spilled glyph: the most this way can
/// save. Kept to measure what exactness costs beside the other drawers.
class TranslatedCellDrawer : public CellDrawer {
public:
  /// Draws on `target` with `font`; both must outlive the drawer.
  TranslatedCellDrawer(sf::RenderTarget &target, const sf::Font &font);

  void draw(const CharacterCell &cell) override;
  void flush() override;
  void targetCleared(sf::Color color) override;
  void targetHandedOut() override;

private:
  void addQuad(const BatchedCellDrawer::Edges &local, sf::Color color,
               const BatchedCellDrawer::Edges &texture);

  sf::RenderTarget *target;
  const sf::Font *font;
  /// One cell's quads, in the cell's own coordinates.
  std::vector<sf::Vertex> vertices;
  /// The colour the target was cleared to; transparent when unknown.
  sf::Color cleared_color;
};

} // namespace vn

#endif
