/*
 * Checks the log through the file it leaves behind: which messages the level lets through, how a
 * line is prefixed, and what flushing, a second start and a failing write do. The fixture gives
 * each of its tests a run directory and stops the log afterwards. The step count needs a running
 * game loop, so its test uses a headless engine instead and writes from inside step events.
 */
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/HeadlessEngine.h"
#include "support/SimulatedTimeSource.h"
#include "support/TestRunDir.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"

namespace fs = std::filesystem;

namespace vn {
namespace {

const std::string TIME_PREFIX = R"(\d\d:\d\d:\d\d )";

class LogManagerTest : public testing::Test {
protected:
  // Some tests stop the log themselves before reading the file, hence the check. Fixture members
  // are destroyed after TearDown(), so the log is stopped before its run directory object goes.
  void TearDown() override {
    if (log.isStarted()) {
      log.shutDown();
    }
  }

  // With both prefixes off, a line in the file is exactly the message, so tests can compare whole
  // lines.
  void startBare() {
    ASSERT_EQ(log.startUp(), 0);
    log.setLogTimeString(false);
    log.setLogStepCount(false);
  }

  test::TestRunDir run_dir;
  LogManager &log = LogManager::getInstance();
};

TEST_F(LogManagerTest, LevelledMessagesNeedTheLevel) {
  struct Case {
    int log_level;
    int message_level; ///< 0 stands for an unconditional message
    bool written;
  };
  // A levelled message is written when its level is at most the log's: 5 passes at 5, 10 does not.
  // An unconditional one passes even at -1.
  const std::vector<Case> cases = {
      {0, 0, true}, {0, 1, false},  {1, 1, true},  {5, 5, true},   {5, 10, false},
      {5, 2, true}, {15, 15, true}, {-1, 0, true}, {-1, 1, false},
  };
  startBare();
  std::vector<std::string> expected;
  for (std::size_t row = 0; row < cases.size(); row++) {
    const Case &test = cases[row];
    log.setLogLevel(test.log_level);
    EXPECT_EQ(log.getLogLevel(), test.log_level);
    std::string message = "row " + std::to_string(row);
    int result = test.message_level == 0 ? log.writeLog("row %zu", row)
                                         : log.writeLog(test.message_level, "row %zu", row);
    // The result is the length of the formatted message without its newline, so "row 3" gives 5; a
    // filtered message gives 0.
    EXPECT_EQ(result, test.written ? static_cast<int>(message.size()) : 0) << message;
    if (test.written) {
      expected.push_back(message);
    }
  }
  log.shutDown();
  EXPECT_EQ(test::readLines(LOGFILE_NAME), expected);
}

TEST_F(LogManagerTest, LinesBeginWithTimeAndStepCount) {
  ASSERT_EQ(log.startUp(), 0);
  log.writeLog("default prefix");
  log.setLogStepCount(false);
  log.writeLog("time only");
  log.setLogTimeString(false);
  log.setLogStepCount(true);
  log.writeLog("step only");
  log.setLogStepCount(false);
  log.writeLog("bare %s %d", "message", 7);
  // The log adds a newline of its own, so this message leaves an empty line behind it, the last
  // pattern below.
  log.writeLog("own newline\n");
  log.shutDown();

  const std::vector<std::string> patterns = {TIME_PREFIX + "   0 default prefix",
                                             TIME_PREFIX + "time only",
                                             "   0 step only",
                                             "bare message 7",
                                             "own newline",
                                             ""};
  std::vector<std::string> lines = test::readLines(LOGFILE_NAME);
  // Must be fatal, because the loop indexes both vectors by the same i.
  ASSERT_EQ(lines.size(), patterns.size());
  for (std::size_t i = 0; i < lines.size(); i++) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(patterns[i]))) << lines[i];
  }
  EXPECT_TRUE(std::regex_match(getTimeString(), std::regex(R"(\d\d:\d\d:\d\d)")));
}

TEST(LogManagerStepTest, StepCountTakesFourColumnsOrMore) {
  test::HeadlessEngine engine;
  ASSERT_EQ(engine.getStartResult(), 0);
  LogManager &log = LogManager::getInstance();
  log.setLogTimeString(false);
  test::SimulatedTimeSource time;
  GameManager::getInstance().setTimeSource(time);
  const int last_step = 12345;
  auto *writer = new test::EventRecorder([&log](const Event *event) {
    int step = static_cast<const EventStep *>(event)->getStepCount();
    // One, two and five digits show the padding: 0 and 12 are filled to four columns, while 12345
    // widens the column rather than being cut.
    if (step == 0 || step == 12 || step == last_step) {
      log.writeLog("at step %d", step);
    }
    // Ends run(), which would otherwise go on past the last step of interest.
    if (step == last_step) {
      GameManager::getInstance().setGameOver();
    }
  });
  ASSERT_EQ(writer->registerInterest(STEP_EVENT), 0);
  GameManager::getInstance().run();

  std::vector<std::string> step_lines;
  for (const std::string &line : test::readLines(LOGFILE_NAME)) {
    if (line.find("at step") != std::string::npos) {
      step_lines.push_back(line);
    }
  }
  EXPECT_EQ(step_lines,
            (std::vector<std::string>{"   0 at step 0", "  12 at step 12", "12345 at step 12345"}));
}

TEST_F(LogManagerTest, FlushingPutsEveryLineInTheFileAtOnce) {
  startBare();
  log.setFlush(true);
  log.writeLog("first");
  EXPECT_EQ(test::readFile(LOGFILE_NAME), "first\n");
  // Level 0 takes the levelled overload, which must flush as well.
  log.writeLog(0, "second");
  EXPECT_EQ(test::readFile(LOGFILE_NAME), "first\nsecond\n");
}

TEST_F(LogManagerTest, SecondStartUpWarnsAndReplacesTheFile) {
  startBare();
  log.writeLog("from the first start");
  log.setLogLevel(1);
  EXPECT_EQ(log.startUp(), 0);
  log.writeLog("from the second start");
  log.shutDown();
  // The first start's line is gone with the old file. The level and the switched-off prefixes
  // survive the second start, as the bare level 1 warnings show.
  EXPECT_EQ(test::readLines(LOGFILE_NAME),
            (std::vector<std::string>{"LogManager::startup(): Warning! LogManager already started.",
                                      "Manager::startUp(): Warning! LogManager already started.",
                                      "LogManager::startUp(): successfully started.",
                                      "from the second start"}));
}

TEST_F(LogManagerTest, LineThatCannotBeWrittenReturnsMinusOne) {
  if (!fs::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full on this machine";
  }
  // The link must exist before the log starts and opens its file. The device opens normally but
  // fails writes for lack of space, so startUp() succeeds and only writeLog() reports an error.
  fs::create_symlink("/dev/full", LOGFILE_NAME);
  startBare();
  log.setFlush(true);
  EXPECT_EQ(log.writeLog("lost"), -1);
  EXPECT_EQ(log.writeLog(0, "lost too"), -1);
}

} // namespace
} // namespace vn
