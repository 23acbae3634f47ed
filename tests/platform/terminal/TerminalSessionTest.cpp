#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/terminal/TerminalBytes.h"
#include "vantrel/platform/terminal/TerminalSession.h"

namespace vn {
namespace {

const std::size_t FIRST = TerminalSession::HELD_FIRST_BYTES;
const std::size_t LAST = TerminalSession::HELD_LAST_BYTES;
/// The game's view, and the terminal's size.
const unsigned short COLUMNS = 80;
const unsigned short ROWS = 24;
/// Enough of the messages' start to find where they show.
const std::size_t FIRST_LINE_BYTES = 10;
/// What a game might write between two frames.
const std::size_t BYTES_A_FRAME = 64 << 10;
/// More descriptors than the test process has open.
const int FD_LIMIT = 1024;

/// `total` bytes of numbered lines, so that any part tells where it came from.
std::string numberedLines(std::size_t total) {
  std::string lines;
  for (int number = 0; lines.size() < total; number++) {
    lines += "message " + std::to_string(number) + "\n";
  }
  lines.resize(total);
  return lines;
}

/// Where `shown` first differs from `expected`, and the bytes about there.
std::string firstDifference(const std::string &expected, const std::string &shown) {
  const std::size_t CONTEXT = 40;
  std::size_t at = 0;
  while (at < expected.size() && at < shown.size() && expected[at] == shown[at]) {
    at++;
  }
  const std::size_t from = at > CONTEXT ? at - CONTEXT : 0;
  return "at byte " + std::to_string(at) + ", expected \"" + expected.substr(from, 2 * CONTEXT) +
         "\", shown \"" + shown.substr(std::min(from, shown.size()), 2 * CONTEXT) + "\"";
}

/// What the terminal should show once given back after `messages` were held.
std::string shownAfter(const std::string &messages) {
  if (messages.size() <= FIRST + LAST) {
    return messages;
  }
  const std::string line_break = messages[FIRST - 1] == '\n' ? "" : "\n";
  return messages.substr(0, FIRST) + line_break + "... " +
         std::to_string(messages.size() - FIRST - LAST) + " bytes of messages left out ...\n" +
         messages.substr(messages.size() - LAST);
}

/// The bytes of memory that the file holding the messages takes, found among
/// this process's descriptors by its name; -1 when there is none.
long heldMemory() {
  for (int fd = 0; fd < FD_LIMIT; fd++) {
    char target[256] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    struct stat held {};
    if (readlink(link.c_str(), target, sizeof(target) - 1) > 0 &&
        std::string(target).find("memfd:vantrel-held-messages") != std::string::npos &&
        fstat(fd, &held) == 0) {
      const long BLOCK_BYTES = 512;
      return static_cast<long>(held.st_blocks) * BLOCK_BYTES;
    }
  }
  return -1;
}

/// In the child, on the pseudo-terminal `terminal` as its controlling
/// terminal and standard streams: plays there as a game does, writing
/// `messages` to the standard error stream a frame's worth at a time, reports
/// the memory then held to `report`, and gives the terminal back by shutting
/// down or by `ending_signal`.
[[noreturn]] void playAndWrite(const char *terminal, const std::string &messages,
                               int ending_signal, int report) {
  setsid();
  const int fd = open(terminal, O_RDWR);
  if (fd < 0) {
    _exit(EXIT_FAILURE);
  }
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    dup2(fd, stream);
  }
  // Bytes as written, without a carriage return added to each line break.
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  modes.c_oflag &= static_cast<tcflag_t>(~OPOST);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  // The log's lines go to its file, not among the messages.
  LogManager::getInstance().startUp();
  Config::getInstance().setPlatform(SURFACE_TERMINAL);
  GraphicsManager &graphics = GraphicsManager::getInstance();
  if (graphics.startUp() != 0) {
    _exit(EXIT_FAILURE);
  }
  for (std::size_t at = 0; at < messages.size(); at += BYTES_A_FRAME) {
    writeAllBytes(STDERR_FILENO, messages.data() + at,
                  std::min(BYTES_A_FRAME, messages.size() - at));
    graphics.finishDrawing();
    graphics.refreshDisplay();
  }
  const long memory = heldMemory();
  writeAllBytes(report, reinterpret_cast<const char *>(&memory), sizeof(memory));
  if (ending_signal != 0) {
    raise(ending_signal);
  }
  graphics.shutDown();
  LogManager::getInstance().shutDown();
  _exit(EXIT_SUCCESS);
}

struct SessionEnd {
  /// All that the terminal got.
  std::string written;
  /// The memory the held messages took after the last frame; -1 for none found.
  long held_memory = -1;
  /// The child's wait status.
  int status = 0;
};

/// Reads `fd` to its end (a pseudo-terminal's master reads an error once
/// its other side is closed).
std::string readAll(int fd) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof(buffer));
    if (count <= 0) {
      return bytes;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

SessionEnd playInPseudoTerminal(const std::string &messages, int ending_signal) {
  test::TestRunDir run_dir;
  SessionEnd end;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  int report[2];
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || pipe(report) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return end;
  }
  const winsize size = {ROWS, COLUMNS, 0, 0};
  ioctl(master, TIOCSWINSZ, &size);
  const std::string terminal = ptsname(master);
  const pid_t child = fork();
  if (child == 0) {
    close(master);
    close(report[0]);
    playAndWrite(terminal.c_str(), messages, ending_signal, report[1]);
  }
  close(report[1]);
  // Reported once the child holds the terminal open, so that reading it
  // to its end waits for the child's end.
  if (read(report[0], &end.held_memory, sizeof(end.held_memory)) != sizeof(end.held_memory)) {
    end.held_memory = -1;
  }
  end.written = readAll(master);
  waitpid(child, &end.status, 0);
  close(report[0]);
  close(master);
  return end;
}

// A child plays on a pseudo-terminal through the graphics manager's terminal
// surface, as a game does: the desktop has both, Node neither.
TEST(TerminalSessionTest, HeldMessagesKeepTheirFirstAndLastBytesAndCountWhatWasLeftOut) {
  const long page = sysconf(_SC_PAGESIZE);
  const struct {
    const char *name;
    std::size_t bytes;
    int ending_signal;
  } cases[] = {
      {"a few lines", 1000, 0},
      {"as many as are kept", FIRST + LAST, 0},
      {"one byte more than are kept", FIRST + LAST + 1, 0},
      {"four times as many", 4 * (FIRST + LAST), 0},
      {"four times as many, then SIGTERM", 4 * (FIRST + LAST), SIGTERM},
  };
  for (const auto &run : cases) {
    SCOPED_TRACE(run.name);
    const std::string messages = numberedLines(run.bytes);
    const SessionEnd end = playInPseudoTerminal(messages, run.ending_signal);
    const std::string expected = shownAfter(messages);
    // Shown at the end, once the terminal is given back, and not before.
    ASSERT_GE(end.written.size(), expected.size());
    const std::size_t shown_at = end.written.size() - expected.size();
    const std::string shown = end.written.substr(shown_at);
    // A failure shows where, not megabytes.
    EXPECT_TRUE(expected == shown) << firstDifference(expected, shown);
    EXPECT_EQ(shown_at, end.written.find(messages.substr(0, FIRST_LINE_BYTES)))
        << "written over the game";
    EXPECT_GE(end.held_memory, 0) << "no held messages' file";
    // Two pages at most about the parts kept, where the cut falls inside one.
    EXPECT_LE(end.held_memory, static_cast<long>(FIRST + LAST) + 2 * page);
    if (run.ending_signal == 0) {
      EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == run.ending_signal)
          << end.status;
    }
  }
}

} // namespace
} // namespace vn
