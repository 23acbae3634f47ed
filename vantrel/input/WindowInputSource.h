#ifndef VN_WINDOW_INPUT_SOURCE_H
#define VN_WINDOW_INPUT_SOURCE_H

#include <SFML/Graphics/RenderWindow.hpp>

#include "vantrel/input/InputSource.h"

namespace vn {

/// The graphics manager's window, and SFML's real keyboard and mouse state.
class WindowInputSource : public InputSource {
public:
  explicit WindowInputSource(sf::RenderWindow &window);

  bool pollEvent(sf::Event &event) override;
  bool isKeyPressed(sf::Keyboard::Key key) const override;
  bool isButtonPressed(sf::Mouse::Button button) const override;
  sf::Vector2i getMousePosition() const override;

private:
  sf::RenderWindow *window;
};

} // namespace vn

#endif
