#include "EngineWindow.h"

#include <cstdlib>

#include <unistd.h>

#include "vantrel/core/Config.h"
#include "vantrel/graphics/GraphicsManager.h"

namespace sprite_tool {

EngineWindow::EngineWindow(int columns, int rows, const std::string &title, vn::Rgb background,
                           Visibility visibility) {
  vn::Config &config = vn::Config::getInstance();
  config.setWindowHorizontalChars(columns);
  config.setWindowVerticalChars(rows);
  config.setWindowHorizontalPixels(columns * CELL_WIDTH_PIXELS);
  config.setWindowVerticalPixels(rows * CELL_HEIGHT_PIXELS);
  config.setWindowTitle(title);
  config.setWindowStyle(vn::WINDOW_STYLE_DEFAULT);
  config.setWindowBackgroundColor(background);
  // A picture is read back from a window; frames to watch may play in the terminal.
  config.setPlatform(visibility == SHOWN ? vn::SURFACE_AUTOMATIC : vn::SURFACE_WINDOW);
  if (visibility == SHOWN) {
    vn::loadPlatformVariable();
  }
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  if (graphics.startUp() == 0) {
    if (sf::RenderWindow *window = graphics.getWindow()) {
      window->setVisible(visibility == SHOWN);
    }
    // The engine clears after showing a picture, so the first one starts clean.
    graphics.refreshDisplay();
  }
}

EngineWindow::~EngineWindow() {
  vn::GraphicsManager::getInstance().shutDown();
}

bool EngineWindow::isOpen() const {
  return vn::GraphicsManager::getInstance().isStarted();
}

bool EngineWindow::hasDisplay() {
#if defined(__unix__) && !defined(__APPLE__)
  const char *display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as no display, just like an unset one.
  return display != nullptr && *display != '\0';
#else
  return true;
#endif
}

bool EngineWindow::canPlay() {
  return hasDisplay() || isatty(STDOUT_FILENO) != 0;
}

bool EngineWindow::capture(sf::Image &image) const {
  // The window as the graphics manager hands it out holds every character drawn so far.
  const sf::RenderWindow &window = *vn::GraphicsManager::getInstance().getWindow();
  sf::Texture texture;
  // The texture must match the window's size before update can copy into it. On failure `image` is
  // left as it was.
  if (!texture.create(window.getSize().x, window.getSize().y)) {
    return false;
  }
  // Has to run before the next refreshDisplay, which clears the drawn picture.
  texture.update(window);
  image = texture.copyToImage();
  return true;
}

} // namespace sprite_tool
