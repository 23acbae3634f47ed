/*
 * Queues what the page reports and keeps the held state beside it. The on... methods update that
 * state and push an event; pollEvent takes events out in the order they came. State changes on
 * arrival, not on polling, so a key pressed and released between polls already reads as up while
 * both its events wait.
 */
#include "vantrel/platform/web/PageInputSource.h"

namespace vn {

namespace {
// A code outside the array counts as not held, and setHeld ignores it. Code may be an enum or a
// plain int, which releaseEverything relies on.
template <typename Code, std::size_t COUNT>
bool isHeld(const std::array<bool, COUNT> &held, Code code) {
  const int index = static_cast<int>(code);
  return index >= 0 && index < static_cast<int>(COUNT) && held[static_cast<std::size_t>(index)];
}

template <typename Code, std::size_t COUNT>
void setHeld(std::array<bool, COUNT> &held, Code code, bool pressed) {
  const int index = static_cast<int>(code);
  if (index >= 0 && index < static_cast<int>(COUNT)) {
    held[static_cast<std::size_t>(index)] = pressed;
  }
}
} // namespace

bool PageInputSource::pollEvent(InputEvent &event) {
  if (events.empty()) {
    return false;
  }
  event = events.front();
  events.pop_front();
  return true;
}

bool PageInputSource::isKeyPressed(KeyCode key) const {
  return isHeld(keys_held, key);
}

bool PageInputSource::isButtonPressed(PointerButton button) const {
  return isHeld(buttons_held, button);
}

PixelPoint PageInputSource::getMousePosition() const {
  return mouse_position;
}

void PageInputSource::setKeyRepeat(bool repeat) {
  key_repeat = repeat;
}

void PageInputSource::onKey(KeyCode key, bool pressed, bool repeated) {
  // Dropping a repeat loses no state, as its first press already marked the key held.
  if (repeated && !key_repeat) {
    return;
  }
  setHeld(keys_held, key, pressed);
  InputEvent event;
  event.type = pressed ? InputEvent::KEY_PRESSED : InputEvent::KEY_RELEASED;
  event.key = key;
  event.repeated = repeated;
  push(event);
}

void PageInputSource::onText(char32_t character, bool repeated) {
  if (character == 0 || (repeated && !key_repeat)) {
    return;
  }
  InputEvent event;
  event.type = InputEvent::TEXT_ENTERED;
  event.character = character;
  push(event);
}

void PageInputSource::onButton(PointerButton button, bool pressed, PixelPoint pointer) {
  // A click moves the known position too, so getMousePosition is right even without a move event
  // before it.
  mouse_position = pointer;
  setHeld(buttons_held, button, pressed);
  InputEvent event;
  event.type = pressed ? InputEvent::BUTTON_PRESSED : InputEvent::BUTTON_RELEASED;
  event.button = button;
  event.pointer = pointer;
  push(event);
}

void PageInputSource::onPointerMoved(PixelPoint pointer) {
  mouse_position = pointer;
  InputEvent event;
  event.type = InputEvent::POINTER_MOVED;
  event.pointer = pointer;
  push(event);
}

void PageInputSource::onFocusLost() {
  // The releases must be queued ahead of FOCUS_LOST. A second loss in a row finds nothing held and
  // queues only another FOCUS_LOST.
  releaseEverything();
  InputEvent event;
  event.type = InputEvent::FOCUS_LOST;
  push(event);
}

void PageInputSource::onFocusGained() {
  InputEvent event;
  event.type = InputEvent::FOCUS_GAINED;
  push(event);
}

// Goes through onKey and onButton, so each release both clears the state and queues an event.
// Passing `repeated` as false keeps the key repeat setting from dropping it, and buttons are
// released at the last known position.
void PageInputSource::releaseEverything() {
  for (int key = 0; key < static_cast<int>(KeyCode::COUNT); key++) {
    if (isHeld(keys_held, key)) {
      onKey(static_cast<KeyCode>(key), false, false);
    }
  }
  for (int button = 0; button < static_cast<int>(PointerButton::COUNT); button++) {
    if (isHeld(buttons_held, button)) {
      onButton(static_cast<PointerButton>(button), false, mouse_position);
    }
  }
}

void PageInputSource::push(InputEvent event) {
  events.push_back(event);
}

} // namespace vn
