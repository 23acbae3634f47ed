#include "vantrel/platform/DrawingPath.h"

namespace vn {

namespace {
// Indexed by DrawingPath.
const char *const DRAWING_PATH_NAMES[] = {"painted", "per-cell"};
// The name of the path that painting replaced, kept working in existing files.
const char *const FORMER_PAINTED_NAME = "batched";
} // namespace

std::string drawingPathName(DrawingPath path) {
  return DRAWING_PATH_NAMES[path];
}

bool drawingPathFromName(const std::string &name, DrawingPath &path) {
  if (name == FORMER_PAINTED_NAME) {
    path = DRAWING_PAINTED;
    return true;
  }
  for (int value = DRAWING_PAINTED; value <= DRAWING_PER_CELL; value++) {
    if (name == DRAWING_PATH_NAMES[value]) {
      path = static_cast<DrawingPath>(value);
      return true;
    }
  }
  return false;
}

} // namespace vn
