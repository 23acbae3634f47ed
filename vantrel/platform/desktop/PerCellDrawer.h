#ifndef VN_PER_CELL_DRAWER_H
#define VN_PER_CELL_DRAWER_H

#include <SFML/Graphics/Text.hpp>

#include "vantrel/platform/desktop/CellDrawer.h"

namespace vn {

/// Draws each cell straight away: one rectangle shape and one bold text, two
/// draw calls a cell, the font's missing-glyph box for a character it lacks.
/// The reference that painting is compared with.
class PerCellDrawer : public CellDrawer {
public:
  /// Draws on `target` with `font`; both must outlive the drawer.
  PerCellDrawer(sf::RenderTarget &target, const sf::Font &font);

  void draw(const CellPicture &cell) override;
  void flush() override;
  void clearTarget(Rgb color) override;
  void targetHandedOut() override;

private:
  sf::RenderTarget *target;
  /// One text serves every cell, made once and reused.
  sf::Text text;
};

} // namespace vn

#endif
