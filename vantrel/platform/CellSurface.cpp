/*
 * Defines the destructor that lets a back-end's surface be deleted through CellSurface.
 */
#include "vantrel/platform/CellSurface.h"

namespace vn {

CellSurface::~CellSurface() = default;

} // namespace vn
