/*
 * Takes events from the window's own queue but key, button and pointer state straight from SFML,
 * so a state answer can run ahead of events still queued.
 */
#include "vantrel/input/WindowInputSource.h"

namespace vn {

WindowInputSource::WindowInputSource(sf::Window &new_window) : window(&new_window) {}

bool WindowInputSource::pollEvent(sf::Event &event) {
  return window->pollEvent(event);
}

bool WindowInputSource::isKeyPressed(sf::Keyboard::Key key) const {
  return sf::Keyboard::isKeyPressed(key);
}

bool WindowInputSource::isButtonPressed(sf::Mouse::Button button) const {
  return sf::Mouse::isButtonPressed(button);
}

sf::Vector2i WindowInputSource::getMousePosition() const {
  return sf::Mouse::getPosition(*window);
}

} // namespace vn
