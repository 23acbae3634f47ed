#ifndef VN_PER_CELL_DRAWER_H
#define VN_PER_CELL_DRAWER_H

#include <SFML/Graphics/Text.hpp>

#include "vantrel/platform/desktop/CellDrawer.h"

namespace vn {

/// Draws each cell straight away: one rectangle shape and one text, two draw
/// calls a cell. The reference that the batched drawer matches pixel for pixel.
class PerCellDrawer : public CellDrawer {
public:
  /// Draws on `target` with `font`; both must outlive the drawer.
  PerCellDrawer(sf::RenderTarget &target, const sf::Font &font);

  void draw(const CharacterCell &cell) override;
  void flush() override;
  void targetCleared(sf::Color color) override;
  void targetHandedOut() override;

private:
  sf::RenderTarget *target;
  /// One text serves every cell, made once and reused.
  sf::Text text;
};

} // namespace vn

#endif
