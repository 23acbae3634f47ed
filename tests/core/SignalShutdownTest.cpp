#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

// The handler ends the process, so this is a death test: it needs fork, which
// the desktop has and Node does not.
TEST(SignalShutdownTest, SignalHandlerShutsDownAndExits) {
  test::TestRunDir run_dir;
  run_dir.writeFile(CONFIG_FILENAME, "headless:true,\n");
  GameManager &game = GameManager::getInstance();
  LogManager &log = LogManager::getInstance();
  log.setLogTimeString(false);
  log.setLogStepCount(false);
  log.setLogLevel(1);
  ASSERT_EQ(game.startUp(), 0);
  log.setFlush(true);
  EXPECT_EXIT(doShutDown(7), testing::ExitedWithCode(7), "");
  game.shutDown();
  EXPECT_TRUE(test::containsInOrder(test::readLines(LOGFILE_NAME),
                                    {"doShutDown(): Signal is 7.  Shutting down.",
                                     "World Manager stopped", "** Game stopped **"}));
}

} // namespace
} // namespace vn
