/*
 * Translates drawing paths to configuration names and back through one table, so the two
 * directions agree.
 */
#include "vantrel/platform/DrawingPath.h"

namespace vn {

namespace {
// Indexed by DrawingPath.
const char *const DRAWING_PATH_NAMES[] = {"batched", "per-cell"};
} // namespace

std::string drawingPathName(DrawingPath path) {
  return DRAWING_PATH_NAMES[path];
}

bool drawingPathFromName(const std::string &name, DrawingPath &path) {
  // The bounds name the first and last enumerators, so the loop stays inside the table.
  for (int value = DRAWING_BATCHED; value <= DRAWING_PER_CELL; value++) {
    if (name == DRAWING_PATH_NAMES[value]) {
      path = static_cast<DrawingPath>(value);
      return true;
    }
  }
  return false;
}

} // namespace vn
