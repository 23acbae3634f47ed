#ifndef VN_INPUT_MANAGER_H
#define VN_INPUT_MANAGER_H

#include "vantrel/core/Manager.h"
#include "vantrel/platform/InputSource.h"

namespace vn {

/// Turns the window's keyboard and mouse input into engine events
/// (EventKeyboard, EventMouse, EventText for typed characters, EventFocus when
/// the window loses or regains the focus), and ends the game when the window
/// is closed. The window starts with the focus, and an EventFocus comes only
/// for a real change: each iteration sends the net change of its focus events.
class InputManager : public Manager {
public:
  /// The one input manager, made on first use.
  static InputManager &getInstance();

  bool isValid(std::string event_type) const override;
  int startUp() override;
  void shutDown() override;

  /// Sends this iteration's queued events, then the held buttons and keys.
  void getInput();

  /// Whether a held key is repeated by the system, as KEYBOARD_REPEATED
  /// events and repeated text events, at the rate the desktop sets. Off from
  /// startUp, so a held key gives one KEYBOARD_PRESSED and then KEYBOARD_HELD
  /// each iteration; turn it on, for example, while a name is typed, so that a
  /// held Backspace goes on deleting. Logged and ignored without a window.
  void setKeyRepeat(bool repeat);

  /// Reads from `source` instead of the graphics manager's window; null goes
  /// back to the window. The source must outlive its use.
  void setInputSource(InputSource *source);

private:
  InputManager();

  InputSource *input_source;
  /// The focus as objects were last told of it.
  bool focused;
};

} // namespace vn

#endif
