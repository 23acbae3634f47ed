#ifndef VN_TEST_LOG_H
#define VN_TEST_LOG_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vn::test {

/// Whether log lines carry their time and step count in front of the message.
enum class LogPrefix { SHOWN, HIDDEN };

/// Starts the real log in the working directory (a TestRunDir), flushing every
/// line so that a test reads it back at once; with the prefix hidden, lines are
/// bare messages that a test can compare whole. Returns the start-up's result.
int startLog(LogPrefix prefix = LogPrefix::SHOWN);

/// Shuts the log down and puts its settings back for whatever runs next.
void stopLog();

/// Does "vantrel.log" hold `text` anywhere?
bool logContains(const std::string &text);

/// The lines of "vantrel.log".
std::vector<std::string> logLines();

/// True when `expected` appears in `lines` in this order, other lines between.
::testing::AssertionResult containsInOrder(const std::vector<std::string> &lines,
                                           const std::vector<std::string> &expected);

} // namespace vn::test

#endif
