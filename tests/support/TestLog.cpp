/*
 * Starts and stops the engine's one shared log around a test and reads back the file it leaves in
 * the working directory; the prefix settings outlive a test unless stopLog resets them.
 */
#include "support/TestLog.h"

#include "support/TestRunDir.h"
#include "vantrel/core/LogManager.h"

namespace vn::test {

int startLog(LogPrefix prefix) {
  LogManager &log = LogManager::getInstance();
  const int result = log.startUp();
  log.setFlush(true);
  log.setLogTimeString(prefix == LogPrefix::SHOWN);
  log.setLogStepCount(prefix == LogPrefix::SHOWN);
  return result;
}

void stopLog() {
  LogManager &log = LogManager::getInstance();
  log.shutDown();
  log.setLogLevel(0);
  log.setLogTimeString(true);
  log.setLogStepCount(true);
}

bool logContains(const std::string &text) {
  return readFile(LOGFILE_NAME).find(text) != std::string::npos;
}

std::vector<std::string> logLines() {
  return readLines(LOGFILE_NAME);
}

::testing::AssertionResult containsInOrder(const std::vector<std::string> &lines,
                                           const std::vector<std::string> &expected) {
  // One forward pass: `found` moves on when a line equals the next expected one, so an expected
  // line listed twice must occur twice, and an empty `expected` succeeds.
  std::size_t found = 0;
  for (const std::string &line : lines) {
    if (found < expected.size() && line == expected[found]) {
      found++;
    }
  }
  if (found == expected.size()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "missing, in order: '" << expected[found] << "'";
}

} // namespace vn::test
