#ifndef VN_WINDOW_INPUT_SOURCE_H
#define VN_WINDOW_INPUT_SOURCE_H

#include <SFML/Window/Window.hpp>

#include "vantrel/input/InputSource.h"

namespace vn {

/// The graphics manager's window, and SFML's real keyboard and mouse state:
/// every state query is a round trip to the display. The reference that the
/// event-kept state is measured against.
class WindowInputSource : public InputSource {
public:
  /// Reads the events of `window`, which must outlive the source.
  explicit WindowInputSource(sf::Window &window);

  bool pollEvent(sf::Event &event) override;
  bool isKeyPressed(sf::Keyboard::Key key) const override;
  bool isButtonPressed(sf::Mouse::Button button) const override;
  sf::Vector2i getMousePosition() const override;

private:
  sf::Window *window;
};

} // namespace vn

#endif
