#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/TestRunDir.h"
#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

/// Runs a child process that starts the log with flushing off, writes one
/// line, tells the parent, and waits; `self_signal` it raises at once, other
/// signals the parent sends. Returns the signal that ended the child, or 0.
int endChildBySignal(int signal, bool self_signal) {
  int ready[2];
  if (pipe(ready) != 0) {
    return 0;
  }
  const pid_t child = fork();
  if (child == 0) {
    LogManager &log = LogManager::getInstance();
    log.startUp();
    log.writeLog("the last words");
    const char byte = 1;
    // The signal's own end, not a sanitizer's handler that would report it
    // and exit instead.
    std::signal(signal, SIG_DFL);
    if (write(ready[1], &byte, 1) != 1 || self_signal) {
      std::raise(signal);
    }
    pause();
    _exit(0);
  }
  char byte = 0;
  if (read(ready[0], &byte, 1) == 1 && !self_signal) {
    kill(child, signal);
  }
  close(ready[0]);
  close(ready[1]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// A child process ends by each signal; needs fork, which the desktop has and
// Node does not.
TEST(LogSurvivesSignalsTest, EveryLineWrittenSurvivesAKillOrACrashWithFlushingOff) {
  test::TestRunDir run_dir;
  const struct {
    const char *name;
    int signal;
    bool self_signal;
  } cases[] = {
      {"terminated", SIGTERM, false},      {"interrupted (Ctrl-C)", SIGINT, false},
      {"killed outright", SIGKILL, false}, {"crashed", SIGSEGV, true},
      {"aborted", SIGABRT, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.signal, endChildBySignal(c.signal, c.self_signal));
    EXPECT_NE(test::readFile(LOGFILE_NAME).find("the last words\n"), std::string::npos);
    std::remove(LOGFILE_NAME.c_str());
  }
}

} // namespace
} // namespace vn
