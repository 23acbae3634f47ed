#include "support/HeadlessEngine.h"

#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/TimeSource.h"

namespace vn::test {

HeadlessEngine::HeadlessEngine(const std::string &extra_config) {
  run_dir.writeFile(CONFIG_FILENAME, "headless:true,\n" + extra_config);
  start_result = GameManager::getInstance().startUp();
  // As the program does, so that a test reads every line while the engine runs.
  if (start_result == 0) {
    LogManager::getInstance().setFlush(true);
  }
}

HeadlessEngine::~HeadlessEngine() {
  GameManager::getInstance().shutDown();
  GameManager::getInstance().setTimeSource(TimeSource::system());
}

int HeadlessEngine::getStartResult() const {
  return start_result;
}

} // namespace vn::test
