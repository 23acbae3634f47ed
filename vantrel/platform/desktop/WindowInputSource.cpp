/*
 * Turns an SFML window's events into the engine's InputEvents, one per call, and answers state
 * queries straight from SFML. A polled event passes through translate, which keeps no state, and
 * then through markRepeat, which checks it against keys_down to tell a held key's repeat from a
 * fresh press. The state queries do not read keys_down, so they can run ahead of events still
 * waiting to be polled.
 */
#include "vantrel/platform/desktop/WindowInputSource.h"

namespace vn {

namespace {

// The engine's key and button codes are SFML's numbers.
KeyCode keyCodeOf(sf::Keyboard::Key key) {
  return static_cast<KeyCode>(key);
}

PointerButton pointerButtonOf(sf::Mouse::Button button) {
  return static_cast<PointerButton>(button);
}

InputEvent keyEvent(InputEvent::Type type, const sf::Event::KeyEvent &key) {
  InputEvent event;
  event.type = type;
  event.key = keyCodeOf(key.code);
  return event;
}

InputEvent buttonEvent(InputEvent::Type type, const sf::Event::MouseButtonEvent &click) {
  InputEvent event;
  event.type = type;
  event.button = pointerButtonOf(click.button);
  event.pointer = {click.x, click.y};
  return event;
}

InputEvent plainEvent(InputEvent::Type type) {
  InputEvent event;
  event.type = type;
  return event;
}

} // namespace

WindowInputSource::WindowInputSource(sf::Window &new_window) : window(&new_window) {}

InputEvent WindowInputSource::translate(const sf::Event &event) {
  switch (event.type) {
  case sf::Event::Closed:
    return plainEvent(InputEvent::CLOSED);
  case sf::Event::LostFocus:
    return plainEvent(InputEvent::FOCUS_LOST);
  case sf::Event::GainedFocus:
    return plainEvent(InputEvent::FOCUS_GAINED);
  case sf::Event::KeyPressed:
    return keyEvent(InputEvent::KEY_PRESSED, event.key);
  case sf::Event::KeyReleased:
    return keyEvent(InputEvent::KEY_RELEASED, event.key);
  case sf::Event::MouseButtonPressed:
    return buttonEvent(InputEvent::BUTTON_PRESSED, event.mouseButton);
  case sf::Event::MouseButtonReleased:
    return buttonEvent(InputEvent::BUTTON_RELEASED, event.mouseButton);
  case sf::Event::TextEntered: {
    InputEvent text = plainEvent(InputEvent::TEXT_ENTERED);
    text.character = static_cast<char32_t>(event.text.unicode);
    return text;
  }
  case sf::Event::MouseMoved: {
    InputEvent moved = plainEvent(InputEvent::POINTER_MOVED);
    moved.pointer = {event.mouseMove.x, event.mouseMove.y};
    return moved;
  }
  default:
    // Kinds the engine has no name for still come out as an event, so a loop that polls until
    // false does not stop early on one.
    return plainEvent(InputEvent::OTHER);
  }
}

bool WindowInputSource::pollEvent(InputEvent &event) {
  sf::Event sfml_event;
  if (!window->pollEvent(sfml_event)) {
    return false;
  }
  // This replaces the whole event, `repeated` included, so markRepeat has to come after it.
  event = translate(sfml_event);
  markRepeat(event);
  return true;
}

void WindowInputSource::markRepeat(InputEvent &event) {
  // Worked out for every event but used only past the UNKNOWN checks: SFML numbers its unknown key
  // -1, which would be an index far outside the bitset.
  const auto index = static_cast<std::size_t>(event.key);
  switch (event.type) {
  case InputEvent::KEY_PRESSED:
    if (event.key != KeyCode::UNKNOWN) {
      // The old bit is read before it is set. Press, press, release, press of one key gives
      // `repeated` as false, true, false, false.
      event.repeated = keys_down[index];
      keys_down[index] = true;
    }
    break;
  case InputEvent::KEY_RELEASED:
    if (event.key != KeyCode::UNKNOWN) {
      keys_down[index] = false;
    }
    break;
  case InputEvent::FOCUS_LOST:
    // Releases now go to another window.
    keys_down.reset();
    break;
  default:
    break;
  }
}

bool WindowInputSource::isKeyPressed(KeyCode key) const {
  return sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(key));
}

bool WindowInputSource::isButtonPressed(PointerButton button) const {
  return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
}

PixelPoint WindowInputSource::getMousePosition() const {
  // Passing the window makes the position relative to it, as in mouse events; without it SFML
  // answers in desktop coordinates.
  const sf::Vector2i position = sf::Mouse::getPosition(*window);
  return {position.x, position.y};
}

} // namespace vn
