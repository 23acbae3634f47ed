#include "vantrel/platform/CellSurface.h"

namespace vn {

CellSurface::~CellSurface() = default;

std::string CellSurface::getOpeningNotes() const {
  return "";
}

} // namespace vn
