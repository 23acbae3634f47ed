#ifndef VN_PLATFORM_EVENT_STATE_INPUT_SOURCE_H
#define VN_PLATFORM_EVENT_STATE_INPUT_SOURCE_H

#include <bitset>
#include <deque>

#include "vantrel/platform/InputSource.h"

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

  bool pollEvent(InputEvent &event) override;
  bool isKeyPressed(KeyCode key) const override;
  bool isButtonPressed(PointerButton button) const override;
  PixelPoint getMousePosition() const override;

private:
  void readPendingEvents();
  void askForEverythingDown();
  void keep(const InputEvent &event);

  InputSource *events;
  std::deque<InputEvent> iteration_events;
  bool iteration_read;
  std::bitset<static_cast<std::size_t>(KeyCode::COUNT)> keys_down;
  std::bitset<static_cast<std::size_t>(PointerButton::COUNT)> buttons_down;
  PixelPoint pointer;
};

} // namespace vn

#endif
