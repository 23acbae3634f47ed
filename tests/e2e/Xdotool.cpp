/*
 * Turns each window or key request into one xdotool command, run with the environment that the X
 * server gave at construction. A window is found first and its id then passed to focus; key
 * commands carry no window id, so keys reach whichever window has the focus.
 */
#include "e2e/Xdotool.h"

#include <unistd.h>

namespace vn::e2e {

namespace {

const std::chrono::milliseconds COMMAND_TIMEOUT(10000);
const std::chrono::milliseconds WINDOW_TIMEOUT(60000);

} // namespace

Xdotool::Xdotool(const test::XvfbServer &server) : environment(server.environmentFor(false)) {}

std::string Xdotool::run(const std::vector<std::string> &arguments,
                         std::chrono::milliseconds timeout) const {
  test::Launch launch;
  launch.arguments = {"xdotool"};
  launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
  launch.environment = environment;
  launch.error_fd = STDERR_FILENO;
  return test::runForOutput(launch, timeout);
}

WindowId Xdotool::findWindow(const std::string &title) const {
  // The anchors ask for the whole title: without them "Game" would also find "Game 2".
  const std::string output =
      run({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, WINDOW_TIMEOUT);
  return std::stoul(output);
}

void Xdotool::focus(WindowId window) const {
  run({"windowfocus", "--sync", std::to_string(window)}, COMMAND_TIMEOUT);
}

void Xdotool::keyDown(const std::string &key) const {
  run({"keydown", key}, COMMAND_TIMEOUT);
}

void Xdotool::keyUp(const std::string &key) const {
  run({"keyup", key}, COMMAND_TIMEOUT);
}

} // namespace vn::e2e
