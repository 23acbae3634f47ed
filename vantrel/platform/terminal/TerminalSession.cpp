#include "vantrel/platform/terminal/TerminalSession.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "vantrel/platform/terminal/TerminalBytes.h"

namespace vn {

namespace {

const std::size_t MAX_MODE_BYTES = 255;
const int NO_FD = -1;
const off_t HELD_FIRST = TerminalSession::HELD_FIRST_BYTES;
const off_t HELD_LAST = TerminalSession::HELD_LAST_BYTES;

/// Signals that end the program by default, and that the terminal is
/// given back before.
const int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                              SIGBUS, SIGFPE,  SIGILL, SIGABRT};

/// Everything the signal handlers need, made before any of them can run.
struct SessionState {
  volatile sig_atomic_t taken;
  int input;
  int output;
  termios original;
  termios raw;
  char enter[MAX_MODE_BYTES + 1];
  std::size_t enter_length;
  char leave[MAX_MODE_BYTES + 1];
  std::size_t leave_length;
  /// The terminal's standard error stream while it is held, and the file that holds it.
  int saved_error;
  int held_error;
  struct sigaction previous[NSIG];
  bool handled[NSIG];
};

SessionState state;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;

void holdErrors() {
  if (state.held_error != NO_FD) {
    lseek(state.held_error, 0, SEEK_SET);
    if (ftruncate(state.held_error, 0) == 0) {
      dup2(state.held_error, STDERR_FILENO);
    }
  }
}

/// Writes bytes [from, to) of the held messages to the standard error stream.
void copyHeldBytes(off_t from, off_t to) {
  char buffer[4096];
  while (from < to) {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<off_t>(to - from, static_cast<off_t>(sizeof(buffer))));
    const ssize_t count = pread(state.held_error, buffer, wanted, from);
    if (count <= 0) {
      return;
    }
    writeAllBytes(STDERR_FILENO, buffer, static_cast<std::size_t>(count));
    from += count;
  }
}

/// The line that stands for the `count` bytes left out between the first
/// and the last ones kept.
void writeLeftOutLine(off_t count) {
  const char opening[] = "... ";
  const char closing[] = " bytes of messages left out ...\n";
  char line[1 + sizeof(opening) + 20 + sizeof(closing)];
  std::size_t length = 0;
  char last_kept = '\n';
  // On a line of its own, though the first part ended inside one.
  if (pread(state.held_error, &last_kept, 1, HELD_FIRST - 1) == 1 && last_kept != '\n') {
    line[length++] = '\n';
  }
  std::memcpy(line + length, opening, sizeof(opening) - 1);
  length += sizeof(opening) - 1;
  length += writeDecimal(static_cast<std::uint64_t>(count), line + length);
  std::memcpy(line + length, closing, sizeof(closing) - 1);
  length += sizeof(closing) - 1;
  writeAllBytes(STDERR_FILENO, line, length);
}

/// Frees the held messages between the first and the last bytes kept: the
/// memory file is punched out there, a whole page at a time, and reads as
/// zeros afterwards, while its size (where the next message goes) stays.
void punchOutLeftOutBytes() {
  struct stat held {};
  if (state.held_error == NO_FD || fstat(state.held_error, &held) != 0 ||
      held.st_size <= HELD_FIRST + HELD_LAST) {
    return;
  }
  const off_t page = sysconf(_SC_PAGESIZE);
  const off_t from = (HELD_FIRST + page - 1) / page * page;
  const off_t to = (held.st_size - HELD_LAST) / page * page;
  if (from < to) {
    fallocate(state.held_error, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, from, to - from);
  }
}

/// The first and the last bytes kept (all of them when they are few), with
/// the line that counts the rest between them.
void showHeldErrors() {
  if (state.held_error == NO_FD) {
    return;
  }
  dup2(state.saved_error, STDERR_FILENO);
  struct stat held {};
  if (fstat(state.held_error, &held) != 0) {
    return;
  }
  const off_t size = held.st_size;
  if (size <= HELD_FIRST + HELD_LAST) {
    copyHeldBytes(0, size);
    return;
  }
  copyHeldBytes(0, HELD_FIRST);
  writeLeftOutLine(size - HELD_FIRST - HELD_LAST);
  copyHeldBytes(size - HELD_LAST, size);
}

/// Async-signal-safe, and harmless when the terminal is already given back.
void giveBack() {
  if (!state.taken) {
    return;
  }
  state.taken = 0;
  writeAllBytes(state.output, state.leave, state.leave_length);
  tcsetattr(state.input, TCSADRAIN, &state.original);
  showHeldErrors();
}

void takeAgain() {
  holdErrors();
  tcsetattr(state.input, TCSADRAIN, &state.raw);
  writeAllBytes(state.output, state.enter, state.enter_length);
  state.taken = 1;
}

void giveBackAtExit() {
  giveBack();
}

void onEndingSignal(int signal) {
  const int saved_errno = errno;
  giveBack();
  // The signal then takes the course it had: its earlier handler, or its
  // default end, so that the exit status still tells what ended the program.
  sigaction(signal, &state.previous[signal], nullptr);
  state.handled[signal] = false;
  raise(signal);
  errno = saved_errno;
}

/// `handler` (or SIG_DFL) for a signal, interrupted calls going on afterwards.
struct sigaction actionOf(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return action;
}

void install(int signal, void (*handler)(int)) {
  const struct sigaction action = actionOf(handler);
  struct sigaction previous {};
  sigaction(signal, nullptr, &previous);
  // A signal ignored from the start (nohup's SIGHUP, say) stays ignored.
  if (previous.sa_handler == SIG_IGN) {
    return;
  }
  sigaction(signal, &action, &state.previous[signal]);
  state.handled[signal] = true;
}

void onStop(int) {
  const int saved_errno = errno;
  giveBack();
  const struct sigaction stop_default = actionOf(SIG_DFL);
  sigaction(SIGTSTP, &stop_default, nullptr);
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // Stops here, and goes on when continued.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  // Handled again, the handler it had before the session still kept.
  const struct sigaction again = actionOf(onStop);
  sigaction(SIGTSTP, &again, nullptr);
  takeAgain();
  resumed = 1;
  errno = saved_errno;
}

void onContinue(int) {
  // Continued after a stop that could not be caught (SIGSTOP): the shell
  // may have set its own modes meanwhile.
  if (state.taken) {
    tcsetattr(state.input, TCSADRAIN, &state.raw);
  }
  resumed = 1;
}

void onResize(int) {
  resized = 1;
}

bool copyModeBytes(const std::string &bytes, char *target, std::size_t &length) {
  if (bytes.size() > MAX_MODE_BYTES) {
    return false;
  }
  std::memcpy(target, bytes.data(), bytes.size());
  length = bytes.size();
  return true;
}

/// No echo, no line editing, no flow control (Ctrl-S and Ctrl-Q reach the
/// game), no carriage-return translation; reads return at once. Ctrl-C,
/// Ctrl-Z and Ctrl-\ stay signals.
termios rawModes(const termios &original) {
  termios raw = original;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void holdErrorsIfTerminal() {
  state.saved_error = NO_FD;
  state.held_error = NO_FD;
  if (isatty(STDERR_FILENO) == 0) {
    return;
  }
  state.saved_error = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  state.held_error = memfd_create("vantrel-held-messages", MFD_CLOEXEC);
  if (state.saved_error == NO_FD || state.held_error == NO_FD) {
    close(state.saved_error);
    close(state.held_error);
    state.saved_error = NO_FD;
    state.held_error = NO_FD;
  }
}

void closeHeldErrors() {
  if (state.held_error != NO_FD) {
    close(state.held_error);
    close(state.saved_error);
    state.held_error = NO_FD;
    state.saved_error = NO_FD;
  }
}

} // namespace

TerminalSession::TerminalSession(int input, int output, const std::string &enter,
                                 const std::string &leave)
    : taken(false) {
  termios original{};
  if (state.taken || tcgetattr(input, &original) != 0 ||
      !copyModeBytes(enter, state.enter, state.enter_length) ||
      !copyModeBytes(leave, state.leave, state.leave_length)) {
    return;
  }
  state.input = input;
  state.output = output;
  state.original = original;
  state.raw = rawModes(original);
  holdErrorsIfTerminal();
  for (const int signal : ENDING_SIGNALS) {
    install(signal, onEndingSignal);
  }
  install(SIGTSTP, onStop);
  install(SIGCONT, onContinue);
  install(SIGWINCH, onResize);
  static bool exit_hook = false;
  if (!exit_hook) {
    std::atexit(giveBackAtExit);
    exit_hook = true;
  }
  takeAgain();
  taken = true;
}

TerminalSession::~TerminalSession() {
  if (!taken) {
    return;
  }
  giveBack();
  for (int signal = 1; signal < NSIG; signal++) {
    if (state.handled[signal]) {
      sigaction(signal, &state.previous[signal], nullptr);
      state.handled[signal] = false;
    }
  }
  closeHeldErrors();
}

bool TerminalSession::isTaken() const {
  return taken;
}

// Ctrl-Z's handler, which empties the file to hold anew when the game goes
// on, waits until the punch is made; the others, which show the messages,
// read only the bytes kept.
void TerminalSession::trimHeldMessages() {
  sigset_t stop;
  sigset_t previous;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, &previous);
  punchOutLeftOutBytes();
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

bool TerminalSession::takeResized() {
  const bool was = resized != 0;
  resized = 0;
  return was;
}

bool TerminalSession::takeResumed() {
  const bool was = resumed != 0;
  resumed = 0;
  return was;
}

} // namespace vn
