#ifndef VN_TEST_HEADLESS_ENGINE_H
#define VN_TEST_HEADLESS_ENGINE_H

#include <string>

#include "support/TestRunDir.h"

namespace vn::test {

/// Starts the engine without a window, flushing the log after every line, in a
/// fresh run directory whose "vn-config.txt" holds headless:true and then
/// `extra_config`; shuts it down and puts the system clock back at the end.
class HeadlessEngine {
public:
  explicit HeadlessEngine(const std::string &extra_config = "");
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine &) = delete;
  HeadlessEngine &operator=(const HeadlessEngine &) = delete;

  /// What the game manager's startUp answered.
  int getStartResult() const;

private:
  TestRunDir run_dir;
  int start_result;
};

} // namespace vn::test

#endif
