/*
 * Runs a private Xvfb server as a ChildProcess and builds environments that point other programs
 * at it, after learning the display number from a pipe that the server inherits.
 */
#include "support/desktop/XvfbServer.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vn::test {

namespace {

const char *const SCREEN_GEOMETRY = "1280x1024x24";
const int READY_TIMEOUT_MS = 30000;
const std::chrono::milliseconds STOP_GRACE(5000);

/// Xvfb writes its display number and a newline once it accepts clients.
std::string readDisplayNumber(int fd) {
  std::string number;
  char character = 0;
  pollfd readable = {fd, POLLIN, 0};
  // The timeout applies to each character, not to the whole number; an end of file or a timeout
  // before the newline makes the result empty.
  while (poll(&readable, 1, READY_TIMEOUT_MS) > 0 && read(fd, &character, 1) == 1 &&
         character != '\n') {
    number += character;
  }
  return character == '\n' ? number : "";
}

} // namespace

XvfbServer::XvfbServer() {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe for Xvfb");
  }
  Launch launch;
  launch.arguments = {"Xvfb",     "-displayfd", std::to_string(pipe_fds[1]),
                      "-screen",  "0",          SCREEN_GEOMETRY,
                      "-noreset", "-nolisten",  "tcp"};
  launch.environment = environmentWithout({"LD_PRELOAD", "DISPLAY"}, {});
  // Xvfb must inherit the write end under the number named in its arguments.
  launch.inherited_fd = pipe_fds[1];
  process.emplace(launch);
  // With this copy closed, a server that dies early gives end of file instead of a full timeout.
  close(pipe_fds[1]);
  const std::string number = readDisplayNumber(pipe_fds[0]);
  close(pipe_fds[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb did not start");
  }
  display_name = ":" + number;
}

XvfbServer::~XvfbServer() {
  process->stop(SIGTERM, STOP_GRACE);
}

std::string XvfbServer::getDisplayName() const {
  return display_name;
}

std::vector<std::string> XvfbServer::environmentFor(bool keep_preload) const {
  std::vector<std::string> dropped = {"DISPLAY"};
  if (!keep_preload) {
    dropped.push_back("LD_PRELOAD");
  }
  return environmentWithout(dropped, {"DISPLAY=" + display_name});
}

} // namespace vn::test
