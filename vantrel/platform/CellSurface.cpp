/*
 * Supplies the surface's defaults: reports are dropped and opening leaves no notes.
 */
#include "vantrel/platform/CellSurface.h"

namespace vn {

CellSurface::~CellSurface() = default;

void CellSurface::setReport(Report) {}

std::string CellSurface::getOpeningNotes() const {
  return "";
}

} // namespace vn
