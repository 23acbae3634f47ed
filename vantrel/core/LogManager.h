#ifndef VN_LOG_MANAGER_H
#define VN_LOG_MANAGER_H

#include <cstdarg>
#include <cstdio>
#include <string>

#include "vantrel/core/Manager.h"

namespace vn {

/// The log file, in the working directory, replaced at every start-up.
inline const std::string LOGFILE_NAME = "vantrel.log";

/// @name Log levels
/// Levels of levelled messages, from coarse to fine; a message is written when
/// its level is at most the log level, which starts at 0.
///@{
const int LOG_PROGRESS = 1; ///< start-up and shut-down progress, manager warnings
const int LOG_NOTICE = 2;   ///< refusals and settings changed on the way
const int LOG_DETAIL = 5;   ///< what managers found and did
const int LOG_TRACE = 10;   ///< values read and written, step by step
const int LOG_PARSE = 15;   ///< the finest trace of parsing and conversions
///@}

/// Writes one line per message to "vantrel.log" (to the standard error stream
/// before start-up and after shut-down), prefixed with the time of day and the
/// game loop's step count.
class LogManager : public Manager {
public:
  /// The one log manager, made on first use.
  static LogManager &getInstance();

  ~LogManager() override;

  /// Opens "vantrel.log" for writing, replacing any earlier file; -1 when it
  /// cannot be opened, and lines keep going to the standard error stream.
  int startUp() override;

  /// Closes the file; later lines go to the standard error stream.
  void shutDown() override;

  /// An unconditional line: `fmt` formatted printf-style, without a newline of
  /// its own. Returns the characters written for the message, or -1.
  int writeLog(const char *fmt, ...) const __attribute__((format(printf, 2, 3)));

  /// An unconditional line that is also shown on the standard error stream, for
  /// failures a user must see without opening the log (start-up failures).
  int writeError(const char *fmt, ...) const __attribute__((format(printf, 2, 3)));

  /// A line written only when `log_level` is at most the manager's level;
  /// 0 when it is not written.
  int writeLog(int log_level, const char *fmt, ...) const __attribute__((format(printf, 3, 4)));

  /// Flushes the file after every line; off until set. The file is line
  /// buffered anyway, so every finished line reaches it at once and a kill,
  /// Ctrl-C or crash loses nothing either way.
  void setFlush(bool do_flush = true);

  /// The finest level of levelled messages written; 0, none, until set.
  ///@{
  void setLogLevel(int log_level);
  int getLogLevel() const;
  ///@}

  /// Whether lines begin with the time of day and then the step count; both
  /// on until set.
  ///@{
  void setLogTimeString(bool log_time_string);
  void setLogStepCount(bool log_step_count);
  ///@}

private:
  LogManager();
  int writeLine(const char *fmt, va_list args) const;
  void closeFile();

  bool do_flush;
  FILE *log_file;
  int log_level;
  bool log_time_string;
  bool log_step_count;
};

/// The local time of day as "hh:mm:ss", or "(time error)"; one static buffer
/// that the next call overwrites.
const char *getTimeString();

} // namespace vn

#endif
