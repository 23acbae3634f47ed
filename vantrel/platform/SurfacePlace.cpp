/*
 * Turns places into configuration names and back through one table, whose order must match the
 * enum's values.
 */
#include "vantrel/platform/SurfacePlace.h"

namespace vn {

namespace {
// Indexed by SurfacePlace.
const char *const SURFACE_PLACE_NAMES[] = {"auto", "window", "terminal"};
} // namespace

std::string surfacePlaceName(SurfacePlace place) {
  return SURFACE_PLACE_NAMES[place];
}

bool surfacePlaceFromName(const std::string &name, SurfacePlace &place) {
  // A place added after the last one must become this bound, or its name is never matched.
  for (int value = SURFACE_AUTOMATIC; value <= SURFACE_TERMINAL; value++) {
    if (name == SURFACE_PLACE_NAMES[value]) {
      place = static_cast<SurfacePlace>(value);
      return true;
    }
  }
  return false;
}

} // namespace vn
