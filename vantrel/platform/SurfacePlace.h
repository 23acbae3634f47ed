#ifndef VN_PLATFORM_SURFACE_PLACE_H
#define VN_PLATFORM_SURFACE_PLACE_H

#include <string>

namespace vn {

/// Where the game plays, on a back-end that has a choice.
enum SurfacePlace {
  SURFACE_AUTOMATIC = 0, ///< a window when the window system can be reached, else the terminal
  SURFACE_WINDOW,        ///< a window, or not at all
  SURFACE_TERMINAL,      ///< the terminal the program was started from
};

/// The configuration's name of `place`: "auto", "window" or "terminal".
std::string surfacePlaceName(SurfacePlace place);

/// Sets `place` from its name; false and `place` untouched for any other name.
bool surfacePlaceFromName(const std::string &name, SurfacePlace &place);

} // namespace vn

#endif
