#ifndef VN_INPUT_MANAGER_H
#define VN_INPUT_MANAGER_H

#include "vantrel/core/Manager.h"
#include "vantrel/platform/InputSource.h"

namespace vn {

/// Turns the window's keyboard and mouse input into engine events, and ends
/// the game when the window is closed.
class InputManager : public Manager {
public:
  /// The one input manager, made on first use.
  static InputManager &getInstance();

  bool isValid(std::string event_type) const override;
  int startUp() override;
  void shutDown() override;

  /// Sends this iteration's queued events, then the held buttons and keys.
  void getInput();

  /// Reads from `source` instead of the graphics manager's window; null goes
  /// back to the window. The source must outlive its use.
  void setInputSource(InputSource *source);

private:
  InputManager();

  InputSource *input_source;
};

} // namespace vn

#endif
