/*
 * Vets the diagonal cost before a search multiplies step costs by it.
 */
#include "vantrel/grid/PathSettings.h"

#include <cmath>

#include "vantrel/core/LogManager.h"

namespace vn {

bool PathSettings::accepted(const char *operation) const {
  // With diagonals off, even a NaN or negative factor passes.
  if (diagonals && (!std::isfinite(diagonal_cost) || diagonal_cost < 0)) {
    LogManager::getInstance().writeLog(
        "%s: diagonal cost %g refused, it must be finite and at least 0", operation,
        static_cast<double>(diagonal_cost));
    return false;
  }
  return true;
}

} // namespace vn
