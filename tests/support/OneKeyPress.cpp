/*
 * Input that yields a single space press once the game manager's step count equals the chosen
 * step.
 */
#include "support/OneKeyPress.h"

#include "vantrel/core/GameManager.h"

namespace vn::test {

OneKeyPress::OneKeyPress(int step) : step(step), sent(false) {}

bool OneKeyPress::pollEvent(InputEvent &event) {
  // Equality, not "at least": if no poll happens during that step, the press never comes.
  if (sent || GameManager::getInstance().getStepCount() != step) {
    return false;
  }
  sent = true;
  event.type = InputEvent::KEY_PRESSED;
  event.key = KeyCode::SPACE;
  return true;
}

bool OneKeyPress::isKeyPressed(KeyCode) const {
  return false;
}

bool OneKeyPress::isButtonPressed(PointerButton) const {
  return false;
}

PixelPoint OneKeyPress::getMousePosition() const {
  return {0, 0};
}

} // namespace vn::test
