#ifndef VN_PLATFORM_WEB_PAGE_INPUT_SOURCE_H
#define VN_PLATFORM_WEB_PAGE_INPUT_SOURCE_H

#include <array>
#include <deque>

#include "vantrel/platform/InputSource.h"

namespace vn {

/// The page's keyboard, mouse and focus events, queued as they arrive while
/// the game sleeps, with the key and button state they leave.
class PageInputSource : public InputSource {
public:
  bool pollEvent(InputEvent &event) override;
  bool isKeyPressed(KeyCode key) const override;
  bool isButtonPressed(PointerButton button) const override;
  PixelPoint getMousePosition() const override;

  /// Whether a key held down reports its press again each time the system
  /// repeats it; on at first.
  void setKeyRepeat(bool repeat);

  /// What the page's listeners report, in order.
  ///@{
  /// `repeated` marks a press the system repeats for a key held down.
  void onKey(KeyCode key, bool pressed, bool repeated);
  /// `character` typed by a key press, repeated or not; 0 types nothing.
  void onText(char32_t character, bool repeated);
  void onButton(PointerButton button, bool pressed, PixelPoint pointer);
  void onPointerMoved(PixelPoint pointer);
  /// Every key and button held is released first, as the page gets no
  /// release for them once it has lost the focus.
  void onFocusLost();
  void onFocusGained();
  ///@}

private:
  void releaseEverything();
  void push(InputEvent event);

  std::deque<InputEvent> events;
  std::array<bool, static_cast<int>(KeyCode::COUNT)> keys_held{};
  std::array<bool, static_cast<int>(PointerButton::COUNT)> buttons_held{};
  PixelPoint mouse_position = {0, 0};
  bool key_repeat = true;
};

} // namespace vn

#endif
