#ifndef VN_TEST_XVFB_SERVER_H
#define VN_TEST_XVFB_SERVER_H

#include <optional>
#include <string>

#include "support/desktop/ChildProcess.h"

namespace vn::test {

/// A virtual X display of its own for one test, on a display number the server
/// picks as free, so tests running side by side never share keys or focus.
/// Stopped when the object goes.
class XvfbServer {
public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer &) = delete;
  XvfbServer &operator=(const XvfbServer &) = delete;

  /// The display's name, as DISPLAY takes it (":99").
  std::string getDisplayName() const;

  /// The environment for a program on this display; `keep_preload` keeps
  /// LD_PRELOAD, which only the program under test should inherit.
  std::vector<std::string> environmentFor(bool keep_preload) const;

private:
  std::optional<ChildProcess> process;
  std::string display_name;
};

} // namespace vn::test

#endif
