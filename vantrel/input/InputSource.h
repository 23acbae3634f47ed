#ifndef VN_INPUT_SOURCE_H
#define VN_INPUT_SOURCE_H

#include <SFML/Window.hpp>

namespace vn {

/// Where the input manager reads the window's events and the keyboard and
/// mouse state. The window source is the real one; tests script their own.
class InputSource {
public:
  virtual ~InputSource();

  /// Takes the next pending window event into `event`; false when none is
  /// left.
  virtual bool pollEvent(sf::Event &event) = 0;

  /// Whether `key`, or mouse `button`, is held down.
  ///@{
  virtual bool isKeyPressed(sf::Keyboard::Key key) const = 0;
  virtual bool isButtonPressed(sf::Mouse::Button button) const = 0;
  ///@}

  /// The pointer's pixel position relative to the window.
  virtual sf::Vector2i getMousePosition() const = 0;
};

} // namespace vn

#endif
