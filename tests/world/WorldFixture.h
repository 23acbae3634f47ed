#ifndef VN_TEST_WORLD_FIXTURE_H
#define VN_TEST_WORLD_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Event.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn::test {

// The default window's size in cells.
const int VIEW_COLUMNS = 80;
const int VIEW_ROWS = 24;

/// Runs a test in a fresh directory with the log and the world started, the
/// boundary and the view both 80 x 24 cells at (0, 0). Every object still in
/// the world is deleted by the world's shut-down at the end.
class WorldTest : public ::testing::Test {
protected:
  void SetUp() override {
    startLog();
    world().startUp();
    const Box screen(Position(0, 0), VIEW_COLUMNS, VIEW_ROWS);
    world().setBoundary(screen);
    world().setView(screen);
  }

  void TearDown() override {
    if (world().isStarted()) {
      world().shutDown();
    }
    stopLog();
  }

  static WorldManager &world() { return WorldManager::getInstance(); }

  static bool logContains(const std::string &text) { return test::logContains(text); }

  TestRunDir run_dir;

  /// What happened to the probes of this test, in order.
  std::vector<std::string> journal;
};

/// An object that writes "<name> <event type>" for every event it receives,
/// "<name> draw" for every draw and "<name> deleted" when it is deleted, and
/// runs an optional reaction to each event after writing it down.
class Probe : public Object {
public:
  using Reaction = std::function<void(const Event *event)>;

  Probe(std::string name, std::vector<std::string> &journal)
      : name(std::move(name)), journal(journal) {}

  ~Probe() override {
    journal.push_back(name + " deleted");
    if (on_delete) {
      on_delete();
    }
  }

  int eventHandler(const Event *event) override {
    journal.push_back(name + " " + event->getType());
    if (on_event) {
      on_event(event);
    }
    return 1;
  }

  void draw() override { journal.push_back(name + " draw"); }

  Reaction on_event;
  std::function<void()> on_delete;

private:
  std::string name;
  std::vector<std::string> &journal;
};

} // namespace vn::test

#endif
