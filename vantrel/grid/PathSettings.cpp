#include "vantrel/grid/PathSettings.h"

#include <cmath>

#include "vantrel/core/LogManager.h"

namespace vn {

bool PathSettings::accepted(const char *operation) const {
  if (diagonals && (!std::isfinite(diagonal_cost) || diagonal_cost < 0)) {
    LogManager::getInstance().writeLog(
        "%s: diagonal cost %g refused, it must be finite and at least 0", operation,
        static_cast<double>(diagonal_cost));
    return false;
  }
  if (least_cell_cost && (!std::isfinite(*least_cell_cost) || *least_cell_cost < 0)) {
    LogManager::getInstance().writeLog(
        "%s: least cell cost %g refused, it must be finite and at least 0", operation,
        static_cast<double>(*least_cell_cost));
    return false;
  }
  return true;
}

} // namespace vn
