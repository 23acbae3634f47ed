/*
 * Checks when the world's timers fire, counted in world updates, and what restarts, ends or
 * refuses them. The fixture numbers each update before running it, and the probes stamp that
 * number on the journal line of a timer event. Comparing the whole journal then catches a late,
 * missing or extra event as well as a wrong order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/core/Config.h"
#include "vantrel/world/EventTimer.h"

namespace vn {
namespace {

using Journal = std::vector<std::string>;

/// Probes that write down "<probe> <timer name> @<update>" for each timer
/// event, and "<probe> <event type>" for other events.
class TimerTest : public test::WorldTest {
protected:
  test::Probe *timed(const std::string &name) {
    auto *probe = new test::Probe(name, journal);
    // The probe has already written its line when this runs, so the last entry is replaced rather
    // than a second one added. The name is captured by value because the reaction outlives this
    // call.
    probe->on_event = [this, name](const Event *event) {
      if (const auto *timer = dynamic_cast<const EventTimer *>(event)) {
        journal.back() = name + " " + timer->getName() + " @" + std::to_string(updates);
      }
    };
    return probe;
  }

  void updateTimes(int count) {
    for (int i = 0; i < count; i++) {
      // Counted before the update, so an event fired during the first update reads @1.
      updates++;
      world().update();
    }
  }

  int updates = 0;
};

TEST_F(TimerTest, OnceAfterItsStepsOrAgainEveryPeriod) {
  test::Probe *probe = timed("p");
  ASSERT_EQ(0, world().startTimer(probe, "once", 3));
  ASSERT_EQ(0, world().startTimer(probe, "again", 2, true));

  updateTimes(6);

  EXPECT_EQ((Journal{"p again @2", "p once @3", "p again @4", "p again @6"}), journal);
}

TEST_F(TimerTest, StartingAgainRestartsAndStoppingEnds) {
  test::Probe *probe = timed("p");
  world().startTimer(probe, "t", 2);
  updateTimes(1);
  // One of the two steps has passed; starting again counts two afresh, so the timer fires at 1 + 2
  // = 3 and not at 2.
  world().startTimer(probe, "t", 2);
  updateTimes(2);
  world().startTimer(probe, "u", 1, true);
  // Stopped before another update runs, so "u" leaves no entry; a second stop finds nothing and
  // returns -1.
  EXPECT_EQ(0, world().stopTimer(probe, "u"));
  EXPECT_EQ(-1, world().stopTimer(probe, "u"));
  updateTimes(2);

  EXPECT_EQ(Journal{"p t @3"}, journal);
}

TEST_F(TimerTest, TimersFireBeforeTheMovesOfTheUpdate) {
  test::Probe *runner = timed("runner");
  runner->setPosition(Position(79, 5));
  runner->setXVelocity(1);
  world().startTimer(runner, "tick", 1);

  // This one update both ends the timer and moves the runner from column 79 out of the boundary.
  updateTimes(1);

  EXPECT_EQ((Journal{"runner tick @1", "runner vn::out"}), journal);
}

TEST_F(TimerTest, ATimerEndsWithItsObjectOrWhenStoppedByAnotherHandler) {
  test::Probe *doomed = timed("doomed");
  test::Probe *first = timed("first");
  test::Probe *second = timed("second");
  world().startTimer(doomed, "t", 1, true);
  world().startTimer(first, "t", 2);
  world().startTimer(second, "t", 2);
  // Both timers are due at update 2; the first one's handler stops the second before its turn.
  first->on_event = [this, second](const Event *) {
    journal.back() = "first fired";
    world().stopTimer(second, "t");
  };
  world().markForDelete(doomed);

  updateTimes(3);

  EXPECT_EQ((Journal{"doomed t @1", "doomed deleted", "first fired"}), journal);
}

TEST_F(TimerTest, RefusesFewerThanOneStepANullObjectAndAStoppedWorld) {
  test::Probe *probe = timed("p");
  EXPECT_EQ(-1, world().startTimer(probe, "none", 0));
  EXPECT_TRUE(logContains("WorldManager::startTimer(): timer 'none' of 0 steps; at least 1 needed"));
  EXPECT_EQ(-1, world().startTimer(nullptr, "t", 1));
  world().shutDown();
  // The shut-down deleted the first probe, and a stopped world does not take this one, so the test
  // deletes it.
  auto *late = new test::Probe("late", journal);
  EXPECT_EQ(-1, world().startTimer(late, "t", 1));
  delete late;
}

TEST_F(TimerTest, StepsForCountsMillisecondsInFramesRounded) {
  const struct {
    int frame_time;
    int milliseconds;
    int steps;
  } cases[] = {
      {33, 80, 2}, {33, 20, 1}, {33, 1200, 36}, {33, 4000, 121}, {33, 0, 1}, {10, 25, 3}, {0, 7, 7},
  };
  // 80 / 33 is about 2.4 and gives 2, 25 / 10 = 2.5 rounds up to 3, and 0 ms still gives one step.
  // With a frame time of 0, 7 ms count as 7 steps.
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.milliseconds) + " ms at " + std::to_string(c.frame_time));
    Config::getInstance().setFrameTime(c.frame_time);
    EXPECT_EQ(c.steps, WorldManager::stepsFor(c.milliseconds));
  }
}

} // namespace
} // namespace vn
