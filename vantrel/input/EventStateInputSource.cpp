/*
 * Answers key, button and pointer queries from state built out of another source's events. The
 * first pollEvent of an iteration drains that source into a queue, updating the state on the way;
 * later calls hand the queue out. The false that ends the queue also arms the next drain, so a
 * caller has to poll until false before newer events are read.
 */
#include "vantrel/input/EventStateInputSource.h"

namespace vn {

namespace {

template <std::size_t N> void setState(std::bitset<N> &state, int code, bool down) {
  // Unknown keys (-1) and codes beyond the set have no state to keep.
  if (code >= 0 && static_cast<std::size_t>(code) < N) {
    state[static_cast<std::size_t>(code)] = down;
  }
}

template <std::size_t N> bool getState(const std::bitset<N> &state, int code) {
  return code >= 0 && static_cast<std::size_t>(code) < N && state[static_cast<std::size_t>(code)];
}

} // namespace

EventStateInputSource::EventStateInputSource(InputSource &new_events)
    : events(&new_events), iteration_read(false), pointer(new_events.getMousePosition()) {
  askForEverythingDown();
}

// Writes every key and button, so those no longer down are cleared as well.
void EventStateInputSource::askForEverythingDown() {
  for (int key = 0; key < sf::Keyboard::KeyCount; key++) {
    setState(keys_down, key, events->isKeyPressed(static_cast<sf::Keyboard::Key>(key)));
  }
  for (int button = 0; button < sf::Mouse::ButtonCount; button++) {
    setState(buttons_down, button, events->isButtonPressed(static_cast<sf::Mouse::Button>(button)));
  }
}

bool EventStateInputSource::pollEvent(sf::Event &event) {
  // With two events pending, the calls return true, true and false, and the fourth reads the
  // source again. Events that arrive in between wait for that fourth call.
  if (!iteration_read) {
    readPendingEvents();
  }
  if (iteration_events.empty()) {
    // The next call starts the next iteration.
    iteration_read = false;
    return false;
  }
  event = iteration_events.front();
  iteration_events.pop_front();
  return true;
}

void EventStateInputSource::readPendingEvents() {
  iteration_read = true;
  sf::Event event;
  while (events->pollEvent(event)) {
    keep(event);
    iteration_events.push_back(event);
  }
}

// Updates the state only; the caller queues the event whatever its type.
void EventStateInputSource::keep(const sf::Event &event) {
  switch (event.type) {
  case sf::Event::KeyPressed:
  case sf::Event::KeyReleased:
    setState(keys_down, event.key.code, event.type == sf::Event::KeyPressed);
    break;
  case sf::Event::MouseButtonPressed:
  case sf::Event::MouseButtonReleased:
    setState(buttons_down, event.mouseButton.button, event.type == sf::Event::MouseButtonPressed);
    // Button events carry a position too, so the pointer is right even when no move came first.
    pointer = sf::Vector2i(event.mouseButton.x, event.mouseButton.y);
    break;
  case sf::Event::MouseMoved:
    pointer = sf::Vector2i(event.mouseMove.x, event.mouseMove.y);
    break;
  case sf::Event::LostFocus:
    keys_down.reset();
    buttons_down.reset();
    break;
  case sf::Event::GainedFocus:
    askForEverythingDown();
    break;
  default:
    break;
  }
}

bool EventStateInputSource::isKeyPressed(sf::Keyboard::Key key) const {
  return getState(keys_down, key);
}

bool EventStateInputSource::isButtonPressed(sf::Mouse::Button button) const {
  return getState(buttons_down, button);
}

sf::Vector2i EventStateInputSource::getMousePosition() const {
  return pointer;
}

} // namespace vn
