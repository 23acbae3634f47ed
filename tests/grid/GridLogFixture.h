#ifndef VN_GRID_LOG_FIXTURE_H
#define VN_GRID_LOG_FIXTURE_H

#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "support/TestRunDir.h"

namespace vn::test {

/// A test whose refusals are read back from the real log, in a run directory
/// of its own, with bare lines.
class GridLogFixture : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(0, startLog(LogPrefix::HIDDEN)); }
  void TearDown() override { stopLog(); }

private:
  TestRunDir run_dir;
};

} // namespace vn::test

#endif
