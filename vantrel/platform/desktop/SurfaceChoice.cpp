#include <unistd.h>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/desktop/DesktopCellSurface.h"
#include "vantrel/platform/terminal/TerminalCellSurface.h"

namespace vn {

// Without a display the game would stop with "no display"; started from a
// terminal (on a server, over ssh) it plays there instead.
std::unique_ptr<CellSurface> makeCellSurface(SurfacePlace place) {
  const bool in_terminal =
      place == SURFACE_TERMINAL || (place == SURFACE_AUTOMATIC && isatty(STDOUT_FILENO) != 0 &&
                                    !DesktopCellSurface::canReachDisplay());
  if (in_terminal) {
    return std::make_unique<TerminalCellSurface>();
  }
  return std::make_unique<DesktopCellSurface>();
}

} // namespace vn
