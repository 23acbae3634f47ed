#ifndef VN_PLATFORM_INPUT_SOURCE_H
#define VN_PLATFORM_INPUT_SOURCE_H

#include "vantrel/platform/InputEvent.h"
#include "vantrel/platform/KeyCode.h"

namespace vn {

/// Where the input manager reads the window's events and the keyboard and
/// mouse state. Each back-end has its window's; tests script their own.
class InputSource {
public:
  virtual ~InputSource();

  /// Takes the next pending event into `event`; false when none is left.
  virtual bool pollEvent(InputEvent &event) = 0;

  /// Whether `key`, or mouse `button`, is held down.
  ///@{
  virtual bool isKeyPressed(KeyCode key) const = 0;
  virtual bool isButtonPressed(PointerButton button) const = 0;
  ///@}

  /// The pointer's pixel position relative to the window.
  virtual PixelPoint getMousePosition() const = 0;
};

} // namespace vn

#endif
