/*
 * Turns another source's event stream into remembered key, button and pointer state. The first
 * poll of an iteration drains that source into a queue, updating the state as each event is read;
 * later polls only hand out the queue. Callers must poll until false, because that answer is what
 * lets the next poll read new events.
 */
#include "vantrel/platform/EventStateInputSource.h"

namespace vn {

namespace {

template <std::size_t N, typename Code> void setState(std::bitset<N> &state, Code code, bool down) {
  // Unknown keys (-1) and codes beyond the set have no state to keep.
  const int index = static_cast<int>(code);
  // The bitset's subscript does not check its index, so the range test comes first: with N = 3,
  // codes 0 to 2 are stored and 3 is dropped.
  if (index >= 0 && static_cast<std::size_t>(index) < N) {
    state[static_cast<std::size_t>(index)] = down;
  }
}

template <std::size_t N, typename Code> bool getState(const std::bitset<N> &state, Code code) {
  const int index = static_cast<int>(code);
  return index >= 0 && static_cast<std::size_t>(index) < N && state[static_cast<std::size_t>(index)];
}

} // namespace

EventStateInputSource::EventStateInputSource(InputSource &new_events)
    : events(&new_events), iteration_read(false), pointer(new_events.getMousePosition()) {
  askForEverythingDown();
}

void EventStateInputSource::askForEverythingDown() {
  for (int code = 0; code < static_cast<int>(KeyCode::COUNT); code++) {
    const KeyCode key = static_cast<KeyCode>(code);
    setState(keys_down, key, events->isKeyPressed(key));
  }
  for (int code = 0; code < static_cast<int>(PointerButton::COUNT); code++) {
    const PointerButton button = static_cast<PointerButton>(code);
    setState(buttons_down, button, events->isButtonPressed(button));
  }
}

bool EventStateInputSource::pollEvent(InputEvent &event) {
  if (!iteration_read) {
    readPendingEvents();
  }
  if (iteration_events.empty()) {
    // The next call starts the next iteration.
    iteration_read = false;
    // Returning without reading again ends the iteration even if new events have arrived
    // meanwhile; they wait for the next one.
    return false;
  }
  event = iteration_events.front();
  iteration_events.pop_front();
  return true;
}

void EventStateInputSource::readPendingEvents() {
  iteration_read = true;
  InputEvent event;
  while (events->pollEvent(event)) {
    // State changes here, not when the event is handed out, so a key pressed and released within
    // one batch already reads as up at its press event.
    keep(event);
    iteration_events.push_back(event);
  }
}

void EventStateInputSource::keep(const InputEvent &event) {
  switch (event.type) {
  case InputEvent::KEY_PRESSED:
  case InputEvent::KEY_RELEASED:
    setState(keys_down, event.key, event.type == InputEvent::KEY_PRESSED);
    break;
  case InputEvent::BUTTON_PRESSED:
  case InputEvent::BUTTON_RELEASED:
    setState(buttons_down, event.button, event.type == InputEvent::BUTTON_PRESSED);
    pointer = event.pointer;
    break;
  case InputEvent::POINTER_MOVED:
    pointer = event.pointer;
    break;
  case InputEvent::FOCUS_LOST:
    keys_down.reset();
    buttons_down.reset();
    break;
  case InputEvent::FOCUS_GAINED:
    // Overwrites every key and button bit, clearing as well as setting; later events in the same
    // batch then apply on top.
    askForEverythingDown();
    break;
  default:
    break;
  }
}

bool EventStateInputSource::isKeyPressed(KeyCode key) const {
  return getState(keys_down, key);
}

bool EventStateInputSource::isButtonPressed(PointerButton button) const {
  return getState(buttons_down, button);
}

PixelPoint EventStateInputSource::getMousePosition() const {
  return pointer;
}

} // namespace vn
