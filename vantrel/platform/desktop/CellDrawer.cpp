/*
 * Picks the concrete drawer for a drawing path and gives drawers their default of leaving the
 * showing to the target's buffer swap.
 */
#include "vantrel/platform/desktop/CellDrawer.h"

#include "vantrel/platform/desktop/PaintedCellDrawer.h"
#include "vantrel/platform/desktop/PerCellDrawer.h"

namespace vn {

CellDrawer::~CellDrawer() = default;

bool CellDrawer::showOnItsOwn() {
  return false;
}

std::unique_ptr<CellDrawer> makeCellDrawer(DrawingPath path, sf::RenderTarget &target,
                                           const sf::Font &font, CellPainter &painter,
                                           XShmPicture *shared) {
  if (path == DRAWING_PER_CELL) {
    return std::make_unique<PerCellDrawer>(target, font);
  }
  // Any other path value lands here; with `shared` null, the picture reaches the target as a
  // texture.
  return std::make_unique<PaintedCellDrawer>(target, font, painter, shared);
}

} // namespace vn
