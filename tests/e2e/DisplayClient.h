#ifndef VN_E2E_DISPLAY_CLIENT_H
#define VN_E2E_DISPLAY_CLIENT_H

#include <string>

#include <SFML/Graphics/Image.hpp>

struct _XDisplay;

namespace vn::e2e {

/// An X window's id, as xdotool prints it.
using WindowId = unsigned long;

/// A connection to an X display that reads what a window shows and sends it
/// the requests a window manager would.
class DisplayClient {
public:
  explicit DisplayClient(const std::string &display_name);
  ~DisplayClient();
  DisplayClient(const DisplayClient &) = delete;
  DisplayClient &operator=(const DisplayClient &) = delete;

  /// The window's area of the screen, read from the root window; an empty
  /// image when the window is gone.
  sf::Image grab(WindowId window) const;

  /// Asks the window to close the way a window manager's close button does:
  /// the WM_DELETE_WINDOW client message, which leaves closing to the program.
  void requestClose(WindowId window) const;

private:
  _XDisplay *display;
};

} // namespace vn::e2e

#endif
