#ifndef VN_DESKTOP_WINDOW_INPUT_SOURCE_H
#define VN_DESKTOP_WINDOW_INPUT_SOURCE_H

#include <bitset>

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "vantrel/platform/InputSource.h"

namespace vn {

/// An SFML window's events, and SFML's real keyboard and mouse state: every
/// state query is a round trip to the display. The reference that the
/// event-kept state is measured against. SFML does not say which presses the
/// system's key repeat made, so the keys seen going down are kept: a press of
/// a key already down is a repeat.
class WindowInputSource : public InputSource {
public:
  /// Reads the events of `window`, which must outlive the source.
  explicit WindowInputSource(sf::Window &window);

  bool pollEvent(InputEvent &event) override;
  bool isKeyPressed(KeyCode key) const override;
  bool isButtonPressed(PointerButton button) const override;
  PixelPoint getMousePosition() const override;

  /// The engine's form of an SFML event; never `repeated`.
  static InputEvent translate(const sf::Event &event);

private:
  void markRepeat(InputEvent &event);

  sf::Window *window;
  std::bitset<static_cast<std::size_t>(KeyCode::COUNT)> keys_down;
};

} // namespace vn

#endif
