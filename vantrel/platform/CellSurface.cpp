#include "vantrel/platform/CellSurface.h"

namespace vn {

CellSurface::~CellSurface() = default;

void CellSurface::setReport(Report) {}

} // namespace vn
