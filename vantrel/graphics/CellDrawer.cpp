/*
 * Builds the drawer that a drawing path asks for: DRAWING_PER_CELL gives a PerCellDrawer, and
 * every other value falls through to the batching one.
 */
#include "vantrel/graphics/CellDrawer.h"

#include "vantrel/graphics/BatchedCellDrawer.h"
#include "vantrel/graphics/PerCellDrawer.h"

namespace vn {

CellDrawer::~CellDrawer() = default;

std::unique_ptr<CellDrawer> makeCellDrawer(DrawingPath path, sf::RenderTarget &target,
                                           const sf::Font &font) {
  if (path == DRAWING_PER_CELL) {
    return std::make_unique<PerCellDrawer>(target, font);
  }
  return std::make_unique<BatchedCellDrawer>(target, font);
}

} // namespace vn
