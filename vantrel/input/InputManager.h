#ifndef VN_INPUT_MANAGER_H
#define VN_INPUT_MANAGER_H

#include <memory>

#include <SFML/Window/Window.hpp>

#include "vantrel/core/Manager.h"
#include "vantrel/input/EventStateInputSource.h"
#include "vantrel/input/WindowInputSource.h"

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

  /// The window's events, with key and button state kept from them.
  InputSource &windowSource(sf::Window &window);

  InputSource *input_source;
  sf::Window *source_window;
  std::unique_ptr<WindowInputSource> window_events;
  std::unique_ptr<EventStateInputSource> window_state;
};

} // namespace vn

#endif
