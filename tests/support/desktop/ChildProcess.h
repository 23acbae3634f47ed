#ifndef VN_TEST_CHILD_PROCESS_H
#define VN_TEST_CHILD_PROCESS_H

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vn::test {

/// How to start a program.
struct Launch {
  /// The program, looked up on PATH when it holds no "/", and its arguments.
  std::vector<std::string> arguments;
  /// The whole environment, as "NAME=value" entries.
  std::vector<std::string> environment;
  std::string working_dir = ".";
  /// Where standard output and standard error go; -1 sends them to /dev/null.
  int output_fd = -1;
  int error_fd = -1;
  /// One more descriptor the program keeps open under the same number; -1 for none.
  int inherited_fd = -1;
};

/// A program started for a test. It dies with the test process, and a program
/// still running when the object goes is killed and reaped, so a failing test
/// leaves nothing behind.
class ChildProcess {
public:
  explicit ChildProcess(const Launch &launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;

  /// Waits until the program ends or `timeout` has passed. The result is the
  /// exit code, 128 + the signal number when a signal ended it, or nothing
  /// while it still runs.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);

  bool isRunning();

  /// Sends `signal`, waits up to `grace` for the end and kills what is left.
  void stop(int signal, std::chrono::milliseconds grace);

private:
  bool reap(int options);

  pid_t pid = -1;
  std::optional<int> exit_status;
};

/// The current environment without the named variables, plus `additions`.
std::vector<std::string> environmentWithout(const std::vector<std::string> &names,
                                            const std::vector<std::string> &additions);

/// Runs a program to its end and returns what it wrote on standard output;
/// throws when it fails or has not ended within `timeout`.
std::string runForOutput(Launch launch, std::chrono::milliseconds timeout);

} // namespace vn::test

#endif
