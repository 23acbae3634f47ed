/*
 * Starts programs with fork and exec, watches them and makes sure that they end. The constructor
 * forks; later questions about the program go through reap, which collects the exit status once
 * and keeps it in exit_status. waitForExit polls reap, stop adds signals to that, and the
 * destructor is a stop with no grace. runForOutput puts a pipe and a deadline around one
 * ChildProcess.
 */
#include "support/desktop/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace vn::test {

namespace {

const std::chrono::milliseconds POLL_INTERVAL(20);
const std::chrono::milliseconds NO_GRACE(0);
const int EXEC_FAILED = 127;
const int SIGNAL_EXIT_BASE = 128;

std::vector<char *> toPointers(const std::vector<std::string> &strings) {
  std::vector<char *> pointers;
  for (const std::string &text : strings) {
    // The pointers borrow the strings' memory, so `strings` must outlive them; exec needs the null
    // at the end.
    pointers.push_back(const_cast<char *>(text.c_str()));
  }
  pointers.push_back(nullptr);
  return pointers;
}

/// Runs in the forked child: only calls that are safe between fork and exec.
[[noreturn]] void execute(const Launch &launch, char *const argv[], char *const envp[],
                          pid_t parent) {
  // Die with the test, even when it is killed before it can clean up.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the test ended before prctl took effect, no signal would come, so a changed parent ends the
  // child here.
  if (getppid() != parent || chdir(launch.working_dir.c_str()) != 0) {
    _exit(EXEC_FAILED);
  }
  const int null_fd = open("/dev/null", O_RDWR);
  dup2(null_fd, STDIN_FILENO);
  // A descriptor made by dup2 stays open across exec even when its source is marked O_CLOEXEC.
  dup2(launch.output_fd >= 0 ? launch.output_fd : null_fd, STDOUT_FILENO);
  dup2(launch.error_fd >= 0 ? launch.error_fd : null_fd, STDERR_FILENO);
  if (launch.inherited_fd >= 0) {
    // Clears close-on-exec in this child alone; the test's own copy keeps its flag.
    fcntl(launch.inherited_fd, F_SETFD, 0);
  }
  execvpe(argv[0], argv, envp);
  _exit(EXEC_FAILED);
}

int decodeStatus(int status) {
  return WIFSIGNALED(status) ? SIGNAL_EXIT_BASE + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

ChildProcess::ChildProcess(const Launch &launch) {
  // Both arrays are built before the fork because allocating between fork and exec can hang if the
  // test has other threads.
  const std::vector<char *> argv = toPointers(launch.arguments);
  const std::vector<char *> envp = toPointers(launch.environment);
  const pid_t parent = getpid();
  pid = fork();
  if (pid < 0) {
    throw std::runtime_error("cannot start " + launch.arguments.front());
  }
  if (pid == 0) {
    execute(launch, argv.data(), envp.data(), parent);
  }
}

ChildProcess::~ChildProcess() {
  stop(SIGKILL, NO_GRACE);
}

bool ChildProcess::reap(int options) {
  // After a successful waitpid the system may reuse the pid, so it must not be waited for or
  // signalled again.
  if (exit_status) {
    return true;
  }
  int status = 0;
  pid_t result = 0;
  do {
    result = waitpid(pid, &status, options);
  } while (result < 0 && errno == EINTR);
  if (result == pid) {
    exit_status = decodeStatus(status);
  }
  return exit_status.has_value();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // reap comes before the clock, so a timeout of 0 still checks once.
  while (!reap(WNOHANG) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
  return exit_status;
}

bool ChildProcess::isRunning() {
  return !reap(WNOHANG);
}

void ChildProcess::stop(int signal, std::chrono::milliseconds grace) {
  if (!isRunning()) {
    return;
  }
  kill(pid, signal);
  if (!waitForExit(grace)) {
    kill(pid, SIGKILL);
    // Blocks until the killed program is collected, so no zombie is left.
    reap(0);
  }
}

std::vector<std::string> environmentWithout(const std::vector<std::string> &names,
                                            const std::vector<std::string> &additions) {
  std::vector<std::string> environment;
  for (char **entry = environ; *entry != nullptr; entry++) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      environment.push_back(text);
    }
  }
  // Additions don't replace inherited entries: to change a variable, give its name in `names` too.
  environment.insert(environment.end(), additions.begin(), additions.end());
  return environment;
}

std::string runForOutput(Launch launch, std::chrono::milliseconds timeout) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  launch.output_fd = pipe_fds[1];
  ChildProcess process(launch);
  // While this copy of the write end is open, read would never report the end of the output.
  close(pipe_fds[1]);

  // Read until the program closes its end, so no output size can block it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string output;
  char buffer[256];
  pollfd readable = {pipe_fds[0], POLLIN, 0};
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&readable, 1, static_cast<int>(POLL_INTERVAL.count())) <= 0) {
      continue;
    }
    const ssize_t count = read(pipe_fds[0], buffer, sizeof buffer);
    if (count <= 0) {
      break;
    }
    output.append(buffer, static_cast<size_t>(count));
  }
  close(pipe_fds[0]);

  const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // Once the deadline is past, `remaining` is zero or less, so the program still gets 20 ms to
  // exit.
  const std::optional<int> status = process.waitForExit(std::max(remaining, POLL_INTERVAL));
  if (!status || *status != 0) {
    throw std::runtime_error(launch.arguments.front() +
                             (status ? " failed" : " did not finish in time"));
  }
  return output;
}

} // namespace vn::test
