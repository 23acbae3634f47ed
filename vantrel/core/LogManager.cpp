/*
 * Builds log lines and writes them to the log file, or to the standard error stream while log_file
 * is null. The public writers differ in when they write and whether they also copy to the
 * terminal; all end in writeLine, which adds the prefixes, writes the line and echoes it. The step
 * count comes from the game manager, so writing a line with that prefix reaches into that
 * singleton too.
 */
#include "vantrel/core/LogManager.h"

#include <cstdarg>
#include <ctime>
#include <string>

#include "vantrel/core/GameManager.h"
#include "vantrel/platform/LogEcho.h"

namespace vn {

namespace {

/// `fmt` filled in with `args`, which stay usable; bytes of any value, NUL
/// included, are kept.
std::string formattedArguments(const char *fmt, va_list args) {
  va_list measuring;
  va_copy(measuring, args);
  // This pass only measures. vsnprintf uses up the list it is given, so each pass works on its own
  // copy and the caller's stays usable.
  const int length = std::vsnprintf(nullptr, 0, fmt, measuring);
  va_end(measuring);
  // Zero is an empty message and a negative length a formatting error; both give an empty text.
  if (length <= 0) {
    return "";
  }
  // The extra byte takes the terminator vsnprintf writes, and pop_back removes it: "step 7"
  // measures 6 and is formatted into 7 bytes.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  va_list filling;
  va_copy(filling, args);
  std::vsnprintf(text.data(), text.size(), fmt, filling);
  va_end(filling);
  text.pop_back();
  return text;
}

__attribute__((format(printf, 1, 2))) std::string formatted(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = formattedArguments(fmt, args);
  va_end(args);
  return text;
}

} // namespace

LogManager::LogManager()
    : do_flush(false), log_file(nullptr), log_level(0), log_time_string(true),
      log_step_count(true) {
  setType("LogManager");
}

LogManager::~LogManager() {
  closeFile();
}

LogManager &LogManager::getInstance() {
  static LogManager instance;
  return instance;
}

int LogManager::startUp() {
  // Read before Manager::startUp sets the flag, or every start would look like a second one.
  bool was_started = isStarted();
  closeFile();
  log_file = std::fopen(LOGFILE_NAME.c_str(), "w");
  if (log_file != nullptr) {
    // Every line reaches the file as it is written, so a kill or a crash loses
    // none, whatever the flushing setting; see BENCHMARKS.md for the cost.
    std::setvbuf(log_file, nullptr, _IOLBF, BUFSIZ);
  }
  // Written after reopening, so the warning is not lost with the replaced file.
  if (was_started) {
    writeLog("LogManager::startup(): Warning! LogManager already started.");
  }
  if (log_file == nullptr) {
    writeLog("LogManager::startup(): Warning! Unable to open file '%s'.\n", LOGFILE_NAME.c_str());
    return -1;
  }
  Manager::startUp();
  writeLog(LOG_PROGRESS, "LogManager::startUp(): successfully started.");
  return 0;
}

void LogManager::shutDown() {
  // With the file closed first, a warning from Manager::shutDown goes to the standard error
  // stream.
  closeFile();
  Manager::shutDown();
}

void LogManager::closeFile() {
  // The check and the reset let this run repeatedly, from startUp, shutDown and the destructor,
  // without closing a file twice.
  if (log_file != nullptr) {
    std::fclose(log_file);
    log_file = nullptr;
  }
}

int LogManager::writeLog(const char *fmt, ...) const {
  va_list args;
  va_start(args, fmt);
  int written = writeLine(fmt, args);
  va_end(args);
  return written;
}

int LogManager::writeError(const char *fmt, ...) const {
  va_list args;
  va_start(args, fmt);
  // Without a file writeLine itself writes to the standard error stream, and the message would
  // appear there twice.
  if (log_file != nullptr) {
    va_list terminal_args;
    va_copy(terminal_args, args);
    std::vfprintf(stderr, fmt, terminal_args);
    std::fputc('\n', stderr);
    va_end(terminal_args);
  }
  int written = writeLine(fmt, args);
  va_end(args);
  return written;
}

int LogManager::writeLog(int message_level, const char *fmt, ...) const {
  // Tested before any formatting, so a skipped message costs one comparison. At level 5 a
  // LOG_DETAIL message (5) is written and a LOG_TRACE one (10) is not.
  if (log_level < message_level) {
    return 0;
  }
  va_list args;
  va_start(args, fmt);
  int written = writeLine(fmt, args);
  va_end(args);
  return written;
}

int LogManager::writeLine(const char *fmt, va_list args) const {
  FILE *target = log_file != nullptr ? log_file : stderr;
  std::string line;
  if (log_time_string) {
    line += std::string(getTimeString()) + " ";
  }
  if (log_step_count) {
    // Padded to four places, so step 7 gives "   7 "; counts from 10000 up widen the column.
    line += formatted("%4d ", GameManager::getInstance().getStepCount());
  }
  // Kept apart from the prefixes because the returned count covers the message alone.
  const std::string message = formattedArguments(fmt, args);
  line += message;
  bool failed = std::fwrite(line.data(), 1, line.size(), target) != line.size();
  failed |= std::fputc('\n', target) == EOF;
  // A line that cannot be flushed has not been written either.
  if (do_flush) {
    failed |= std::fflush(target) == EOF;
  }
  // Passed as a C string, so a NUL inside the message ends the echoed text, while fwrite above
  // writes the full length.
  echoLogLine(line.c_str());
  return failed ? -1 : static_cast<int>(message.size());
}

void LogManager::setFlush(bool new_do_flush) {
  do_flush = new_do_flush;
}

void LogManager::setLogLevel(int new_log_level) {
  log_level = new_log_level;
}

int LogManager::getLogLevel() const {
  return log_level;
}

void LogManager::setLogTimeString(bool new_log_time_string) {
  log_time_string = new_log_time_string;
}

void LogManager::setLogStepCount(bool new_log_step_count) {
  log_step_count = new_log_step_count;
}

const char *getTimeString() {
  // Large enough for "(time error)" and for any "%02d:%02d:%02d".
  static char time_string[32];
  std::time_t now = std::time(nullptr);
  std::tm local_time;
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local_time) == nullptr) {
    std::snprintf(time_string, sizeof(time_string), "(time error)");
  } else {
    std::snprintf(time_string, sizeof(time_string), "%02d:%02d:%02d", local_time.tm_hour,
                  local_time.tm_min, local_time.tm_sec);
  }
  return time_string;
}

} // namespace vn
