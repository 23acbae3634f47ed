#include <SFML/Graphics/RenderWindow.hpp>

#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/desktop/DesktopCellSurface.h"

namespace vn {

// Only the desktop back-end makes surfaces in this build, so the surface is
// always a desktop one.
sf::RenderWindow *GraphicsManager::getWindow() const {
  CellSurface *surface = getSurface();
  return surface == nullptr ? nullptr : &static_cast<DesktopCellSurface *>(surface)->handOutWindow();
}

} // namespace vn
