/*
 * Checks the table in which a Manager keeps the objects interested in each event type, along with
 * its start and stop warnings. Tests register recorders under a type name, send an event of that
 * type through onEvent(), and compare the returned number of deliveries with what the recorders
 * saw. The log and the world are started before each test, because refusals are read back from the
 * log and the world owns the recorders.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Event.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/Manager.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

/// A manager of its own, so that its table starts empty in every test.
class TestManager : public Manager {
public:
  TestManager() { setType("TestManager"); }
  // The base class accepts no event type, so without this override nothing could be registered.
  // One name stays invalid to exercise the refusal.
  bool isValid(std::string event_type) const override { return event_type != "refused"; }
};

/// Bare log lines in a fresh run directory, and a started world that owns the
/// objects and deletes them at the end.
class ManagerTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(test::startLog(test::LogPrefix::HIDDEN), 0);
    ASSERT_EQ(WorldManager::getInstance().startUp(), 0);
  }
  // Stops in the reverse order of SetUp(). The manager is a fixture member and outlives this call,
  // so it still exists while the world deletes objects registered with it.
  void TearDown() override {
    WorldManager::getInstance().shutDown();
    test::stopLog();
  }

  // The reference stays good until TearDown(); a test must not delete the object itself. Without
  // an action the recorder only notes the types it receives.
  test::EventRecorder &makeRecorder(test::EventRecorder::Action action = {}) {
    return *new test::EventRecorder(std::move(action));
  }

  // Returns how many deliveries were made, not how many objects are registered: inactive ones are
  // left out. The event lives on the stack for this one call.
  int send(const std::string &type) const {
    Event event;
    event.setType(type);
    return manager.onEvent(&event);
  }

  test::TestRunDir run_dir;
  LogManager &log = LogManager::getInstance();
  TestManager manager;
};

TEST_F(ManagerTest, StartAndStopWarnAtLevelOneWhenRepeated) {
  log.setLogLevel(1);
  EXPECT_FALSE(manager.isStarted());
  EXPECT_EQ(manager.startUp(), 0);
  // A repeated start still returns 0; the warning in the log is the only sign of it.
  EXPECT_EQ(manager.startUp(), 0);
  EXPECT_TRUE(manager.isStarted());
  manager.shutDown();
  manager.shutDown();
  EXPECT_FALSE(manager.isStarted());
  EXPECT_EQ(test::logLines(),
            (std::vector<std::string>{"Manager::startUp(): Warning! TestManager already started.",
                                      "Manager::shutDown(): Warning! TestManager not started."}));
}

TEST_F(ManagerTest, BaseAcceptsNoEventType) {
  // Adds nothing, so it keeps the base isValid(), which turns down even the step event.
  struct BaseManager : Manager {};
  BaseManager base;
  test::EventRecorder &object = makeRecorder();
  EXPECT_EQ(base.getType(), "Manager");
  EXPECT_EQ(base.registerInterest(&object, "vn::step"), -1);
  EXPECT_EQ(test::logLines(),
            (std::vector<std::string>{"Manager(Manager)::registerInterest(): Event "
                                      "'vn::step' not valid for this Manager"}));
}

TEST_F(ManagerTest, InvalidTypeIsRefusedWithAMessage) {
  test::EventRecorder &object = makeRecorder();
  EXPECT_EQ(manager.registerInterest(&object, "refused"), -1);
  // Nothing was stored by the refused call, so the event reaches nobody.
  EXPECT_EQ(send("refused"), 0);
  EXPECT_EQ(test::logLines(),
            (std::vector<std::string>{"Manager(TestManager)::registerInterest(): Event "
                                      "'refused' not valid for this Manager"}));
}

TEST_F(ManagerTest, EventsReachActiveRegisteredObjectsInOrder) {
  std::vector<std::string> order;
  test::EventRecorder &first = makeRecorder([&order](const Event *) { order.push_back("first"); });
  test::EventRecorder &inactive = makeRecorder();
  test::EventRecorder &second =
      makeRecorder([&order](const Event *) { order.push_back("second"); });
  test::EventRecorder &other_type = makeRecorder();
  ASSERT_EQ(inactive.setActive(false), 0);
  EXPECT_EQ(manager.registerInterest(&first, "clear"), 0);
  EXPECT_EQ(manager.registerInterest(&inactive, "clear"), 0);
  EXPECT_EQ(manager.registerInterest(&second, "clear"), 0);
  EXPECT_EQ(manager.registerInterest(&other_type, "other"), 0);

  // Three objects are registered for "clear". The inactive one was accepted at registration but is
  // skipped at delivery, which leaves 2.
  EXPECT_EQ(send("clear"), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(inactive.getTypes(), std::vector<std::string>{});
  EXPECT_EQ(other_type.getTypes(), std::vector<std::string>{});
  EXPECT_EQ(send("Clear"), 0) << "type names are case-sensitive";
  EXPECT_EQ(send("nobody"), 0);
}

TEST_F(ManagerTest, DuplicateRegistrationDeliversTwiceUntilUnregistered) {
  test::EventRecorder &object = makeRecorder();
  EXPECT_EQ(manager.registerInterest(&object, "clear"), 0);
  EXPECT_EQ(manager.registerInterest(&object, "clear"), 0);
  EXPECT_EQ(send("clear"), 2);
  // Each registration is an entry of its own, and one call removes one entry, so the count goes
  // from 2 to 1 to 0. After that the call fails, just as it does for a type never registered.
  EXPECT_EQ(manager.unregisterInterest(&object, "clear"), 0);
  EXPECT_EQ(send("clear"), 1);
  EXPECT_EQ(manager.unregisterInterest(&object, "clear"), 0);
  EXPECT_EQ(send("clear"), 0);
  EXPECT_EQ(manager.unregisterInterest(&object, "clear"), -1);
  EXPECT_EQ(manager.unregisterInterest(&object, "never"), -1);
}

TEST_F(ManagerTest, RegistrationChangesDuringDeliveryWaitForTheNextEvent) {
  test::EventRecorder &late = makeRecorder();
  test::EventRecorder &removed = makeRecorder();
  test::EventRecorder &changer = makeRecorder([this, &late, &removed](const Event *) {
    manager.unregisterInterest(&removed, "clear");
    manager.registerInterest(&late, "clear");
  });
  // The changer has to be registered first: it then runs while "removed" is still waiting for its
  // turn, which is the case under test.
  ASSERT_EQ(manager.registerInterest(&changer, "clear"), 0);
  ASSERT_EQ(manager.registerInterest(&removed, "clear"), 0);

  EXPECT_EQ(send("clear"), 2);
  EXPECT_EQ(removed.getTypes(), std::vector<std::string>{"clear"}) << "on the list when sent";
  EXPECT_EQ(late.getTypes(), std::vector<std::string>{}) << "registered during the walk";

  // The list now holds the changer and "late", so "late" gets one event. The changer runs again
  // and adds "late" a second time, but that entry too has to wait for a later event.
  send("clear");
  EXPECT_EQ(removed.getTypes(), std::vector<std::string>{"clear"});
  EXPECT_EQ(late.getTypes(), std::vector<std::string>{"clear"});
}

TEST_F(ManagerTest, TableHoldsAHundredTypesAndClosesGaps) {
  test::EventRecorder &object = makeRecorder();
  for (int type = 0; type < MAX_EVENTS; type++) {
    ASSERT_EQ(manager.registerInterest(&object, "type " + std::to_string(type)), 0);
  }
  // The level is raised so that a message about the full table would show up if there were one.
  log.setLogLevel(15);
  EXPECT_EQ(manager.registerInterest(&object, "one too many"), -1);
  EXPECT_EQ(test::logLines(), std::vector<std::string>{}) << "refused silently";
  EXPECT_EQ(manager.registerInterest(&object, "type 99"), 0) << "known types still take objects";

  // Emptying an entry in the middle moves the later ones down and frees a place.
  EXPECT_EQ(manager.unregisterInterest(&object, "type 50"), 0);
  EXPECT_EQ(send("type 50"), 0);
  EXPECT_EQ(manager.registerInterest(&object, "one more"), 0);
  EXPECT_EQ(manager.registerInterest(&object, "one too many"), -1);
  // Checks the first entry, both neighbours of the closed gap, a later entry that moved down and
  // the new one in the freed place.
  for (const char *type : {"type 0", "type 49", "type 51", "type 98", "one more"}) {
    EXPECT_EQ(send(type), 1) << type;
  }
  // Two, because "type 99" was registered a second time while the table was full; both entries
  // survived the move.
  EXPECT_EQ(send("type 99"), 2);
}

TEST_F(ManagerTest, NullObjectIsRefusedWithoutLeavingAnEntry) {
  test::EventRecorder &object = makeRecorder();
  // Leaves exactly one place free. Had the null object used it up, registering "last place" would
  // return -1, as it does for a new type in a full table.
  for (int type = 0; type < MAX_EVENTS - 1; type++) {
    ASSERT_EQ(manager.registerInterest(&object, "type " + std::to_string(type)), 0);
  }
  EXPECT_EQ(manager.registerInterest(nullptr, "null"), -1);
  EXPECT_EQ(manager.registerInterest(&object, "last place"), 0) << "the refused entry was not kept";
  EXPECT_EQ(send("null"), 0);
}

} // namespace
} // namespace vn
