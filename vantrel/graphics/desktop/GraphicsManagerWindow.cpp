#include <SFML/Graphics/RenderWindow.hpp>

#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/desktop/DesktopCellSurface.h"

namespace vn {

// A game that plays in the terminal has no window.
sf::RenderWindow *GraphicsManager::getWindow() const {
  auto *window = dynamic_cast<DesktopCellSurface *>(getSurface());
  return window == nullptr ? nullptr : &window->handOutWindow();
}

} // namespace vn
