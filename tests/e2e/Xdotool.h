#ifndef VN_E2E_XDOTOOL_H
#define VN_E2E_XDOTOOL_H

#include <chrono>
#include <string>
#include <vector>

#include "e2e/DisplayClient.h"
#include "support/desktop/XvfbServer.h"

namespace vn::e2e {

/// Finds windows and presses keys on one display through xdotool. Keys go
/// through the X test extension, so they change the server's real key state as
/// a person's keyboard does.
class Xdotool {
public:
  explicit Xdotool(const test::XvfbServer &server);

  /// Waits for a visible window whose title is exactly `title`; throws when
  /// none appears in time.
  WindowId findWindow(const std::string &title) const;

  /// Gives the window the keyboard focus and waits until it has it.
  void focus(WindowId window) const;

  /// `key` is an X key name such as "p", "space" or "Return".
  void keyDown(const std::string &key) const;
  void keyUp(const std::string &key) const;

private:
  std::string run(const std::vector<std::string> &arguments,
                  std::chrono::milliseconds timeout) const;

  std::vector<std::string> environment;
};

} // namespace vn::e2e

#endif
