#ifndef VN_EVENT_STATE_INPUT_SOURCE_H
#define VN_EVENT_STATE_INPUT_SOURCE_H

#include <bitset>
#include <deque>

#include "vantrel/input/InputSource.h"

namespace vn {

/// Keeps the keys and buttons down, and the pointer, from the events of
/// another source, so that a frame's input asks the display nothing. The first
/// pollEvent of an iteration reads every pending event at once, so the state
/// answered during the iteration is the state after all of them, as a real
/// query at that moment would give. Losing the focus releases everything, as
/// releases then go to another window; at the start and on gaining the focus,
/// the other source is asked once what is down, since no window saw those
/// keys go down.
class EventStateInputSource : public InputSource {
public:
  /// `events` must outlive this source; its pointer is asked for once.
  explicit EventStateInputSource(InputSource &events);

  bool pollEvent(sf::Event &event) override;
  bool isKeyPressed(sf::Keyboard::Key key) const override;
  bool isButtonPressed(sf::Mouse::Button button) const override;
  sf::Vector2i getMousePosition() const override;

private:
  void readPendingEvents();
  void askForEverythingDown();
  void keep(const sf::Event &event);

  InputSource *events;
  std::deque<sf::Event> iteration_events;
  bool iteration_read;
  std::bitset<sf::Keyboard::KeyCount> keys_down;
  std::bitset<sf::Mouse::ButtonCount> buttons_down;
  sf::Vector2i pointer;
};

} // namespace vn

#endif
