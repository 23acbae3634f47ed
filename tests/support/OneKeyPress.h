#ifndef VN_TEST_ONE_KEY_PRESS_H
#define VN_TEST_ONE_KEY_PRESS_H

#include "vantrel/platform/InputSource.h"

namespace vn::test {

/// Input with nothing but one press of the space bar, read in the loop's
/// step `step` (GameManager::getStepCount, from 0); nothing is ever held.
class OneKeyPress : public InputSource {
public:
  explicit OneKeyPress(int step);

  bool pollEvent(InputEvent &event) override;
  bool isKeyPressed(KeyCode key) const override;
  bool isButtonPressed(PointerButton button) const override;
  PixelPoint getMousePosition() const override;

private:
  int step;
  bool sent;
};

} // namespace vn::test

#endif
