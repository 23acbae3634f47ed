/*
 * Checks the world's timers, those that send an event and those that call back, by updating the
 * world directly instead of running the game loop. A test starts timers on probes, lets runSteps()
 * update the world and count the steps, then compares the journal with the entries it expects.
 * Probes, callbacks and test body share the step counter and the journal, so the order of entries
 * is the order in which things ran. A timer of N steps started in step S is due in the update of
 * step S + N, so N + 1 updates must run before its entry can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/core/Config.h"
#include "vantrel/world/EventTimer.h"

namespace vn {
namespace {

using Journal = std::vector<std::string>;

/// Probes that write down "<probe> <timer name> @<step>" for each timer
/// event, and "<probe> <event type>" for other events. A step here is one
/// update of the world; what the test does between updates belongs to the
/// step whose update comes next, as input and step events do in the loop.
class TimerTest : public test::WorldTest {
protected:
  test::Probe *timed(const std::string &name) {
    auto *probe = new test::Probe(name, journal);
    // A test that assigns its own on_event replaces this reaction and must then rewrite the
    // journal entry itself if it wants the step in it.
    probe->on_event = [this, name](const Event *event) {
      if (const auto *timer = dynamic_cast<const EventTimer *>(event)) {
        // The probe has already written its plain entry when the reaction runs, so the last entry
        // is overwritten, not added to. For other events the cast gives null and the plain entry
        // stays.
        journal.back() = name + " " + timer->getName() + " @" + std::to_string(step);
      }
    };
    return probe;
  }

  /// A callback that writes down "<what> @<step>".
  std::function<void()> note(const std::string &what) {
    // The step is read when the callback runs, not when it is made, so the entry shows when it
    // fired.
    return [this, what] { journal.push_back(what + " @" + std::to_string(step)); };
  }

  void runSteps(int count) {
    for (int i = 0; i < count; i++) {
      world().update();
      // Counted after the update, so that handlers running inside it still see the number of their
      // own step.
      step++;
    }
  }

  /// The number of the step whose update is next.
  int step = 0;
};

// Seven updates are steps 0 to 6: the single timer of 3 fires in step 3 only, the repeating one of
// 2 in steps 2, 4 and 6.
TEST_F(TimerTest, OnceAfterItsStepsOrAgainEveryPeriod) {
  test::Probe *probe = timed("p");
  ASSERT_EQ(0, world().startTimer(probe, "once", 3));
  ASSERT_EQ(0, world().startTimer(probe, "again", 2, true));

  runSteps(7);

  EXPECT_EQ((Journal{"p again @2", "p once @3", "p again @4", "p again @6"}), journal);
}

TEST_F(TimerTest, StartingAgainRestartsAndStoppingEnds) {
  test::Probe *probe = timed("p");
  world().startTimer(probe, "t", 2);
  runSteps(1);
  // Restarted in step 1, the timer is due in step 3 instead of step 2, and the first start leaves
  // no second entry.
  world().startTimer(probe, "t", 2);
  runSteps(2);
  world().startTimer(probe, "u", 1, true);
  EXPECT_EQ(0, world().stopTimer(probe, "u"));
  // The timer is gone after the first stop, so a second one reports failure.
  EXPECT_EQ(-1, world().stopTimer(probe, "u"));
  // Runs steps 3 and 4. Had it not been stopped, the repeating timer would have fired in step 4.
  runSteps(2);

  EXPECT_EQ(Journal{"p t @3"}, journal);
}

TEST_F(TimerTest, TimersFireBeforeTheMovesOfTheUpdate) {
  test::Probe *runner = timed("runner");
  world().startTimer(runner, "tick", 1);
  runSteps(1);
  // Placed in the last column only now, so that the step out of the boundary falls in the same
  // update as the timer, and the journal shows which came first.
  runner->setPosition(Position(79, 5));
  runner->setXVelocity(1);

  runSteps(1);

  EXPECT_EQ((Journal{"runner tick @1", "runner vn::out"}), journal);
}

// The two timers of 2 steps are due in the same update and fire in the order they were started, so
// the first handler can still stop the second. The repeating timer fires in step 1 and never in
// step 2, because its object is deleted at the end of step 1's update.
TEST_F(TimerTest, ATimerEndsWithItsObjectOrWhenStoppedByAnotherHandler) {
  test::Probe *doomed = timed("doomed");
  test::Probe *first = timed("first");
  test::Probe *second = timed("second");
  world().startTimer(doomed, "t", 1, true);
  world().startTimer(first, "t", 2);
  world().startTimer(second, "t", 2);
  doomed->on_event = [this, doomed](const Event *) {
    journal.back() = "doomed fired @" + std::to_string(step);
    world().markForDelete(doomed);
  };
  first->on_event = [this, second](const Event *) {
    journal.back() = "first fired";
    world().stopTimer(second, "t");
  };

  runSteps(4);

  EXPECT_EQ((Journal{"doomed fired @1", "doomed deleted", "first fired"}), journal);
}

TEST_F(TimerTest, APausedTimerKeepsItsStepsLeftUntilResumed) {
  test::Probe *probe = timed("p");
  world().startTimer(probe, "t", 5);
  EXPECT_EQ(5, world().timerStepsLeft(probe, "t"));
  runSteps(2);
  EXPECT_EQ(3, world().timerStepsLeft(probe, "t"));

  EXPECT_EQ(0, world().pauseTimer(probe, "t"));
  EXPECT_EQ(0, world().pauseTimer(probe, "t")); // paused already: nothing changes
  EXPECT_TRUE(world().isTimerPaused(probe, "t"));
  // Four updates pass while paused, which takes the test to step 6 with 3 steps still left, so the
  // timer is due in step 6 + 3 = 9.
  runSteps(4);
  EXPECT_EQ(3, world().timerStepsLeft(probe, "t"));
  EXPECT_TRUE(journal.empty());

  EXPECT_EQ(0, world().resumeTimer(probe, "t"));
  EXPECT_EQ(0, world().resumeTimer(probe, "t")); // running already: nothing changes
  EXPECT_FALSE(world().isTimerPaused(probe, "t"));
  runSteps(4);

  EXPECT_EQ(Journal{"p t @9"}, journal);
  EXPECT_EQ(-1, world().timerStepsLeft(probe, "t")) << "a timer that fired once is gone";
}

// The count is back at the full period when the handler pauses the timer in step 3. Resumed in
// step 6 with 3 steps left, it fires again in step 9.
TEST_F(TimerTest, ARepeatingTimerPausedInItsHandlerResumesWithItsPeriod) {
  test::Probe *probe = timed("p");
  world().startTimer(probe, "beat", 3, true);
  probe->on_event = [this, probe](const Event *) {
    journal.back() = "beat @" + std::to_string(step);
    world().pauseTimer(probe, "beat");
  };
  runSteps(6);
  EXPECT_EQ(3, world().timerStepsLeft(probe, "beat"));

  world().resumeTimer(probe, "beat");
  runSteps(4);

  EXPECT_EQ((Journal{"beat @3", "beat @9"}), journal);
}

TEST_F(TimerTest, TheCallsForAllOfAnObjectsTimersLeaveOtherObjectsAlone) {
  test::Probe *probe = timed("p");
  test::Probe *other = timed("other");
  world().startTimer(probe, "named", 2);
  // An unnamed callback can't be asked about by name, so its pause shows only in the step it is
  // called in.
  world().after(probe, 2, note("unnamed callback"));
  world().after(probe, 2, note("named callback"), "called");
  world().startTimer(other, "t", 4);

  world().pauseTimers(probe);
  EXPECT_TRUE(world().isTimerPaused(probe, "named"));
  EXPECT_TRUE(world().isTimerPaused(probe, "called"));
  EXPECT_FALSE(world().isTimerPaused(other, "t"));
  runSteps(3);
  // Resumed in step 3 with 2 steps left, the probe's three timers fire in step 5, in the order
  // they were started.
  world().resumeTimers(probe);
  runSteps(3);
  EXPECT_EQ((Journal{"other t @4", "p named @5", "unnamed callback @5", "named callback @5"}),
            journal);

  journal.clear();
  world().startTimer(probe, "named", 1);
  world().after(probe, 1, note("unnamed callback"));
  world().startTimer(other, "t", 1);
  // Started in step 6, the timers would be due in step 7. Stopping by object also ends the unnamed
  // callback, which no name could reach.
  world().stopTimers(probe);
  EXPECT_EQ(-1, world().timerStepsLeft(probe, "named"));
  runSteps(2);
  EXPECT_EQ(Journal{"other t @7"}, journal);
}

// Events and callbacks of one object share their names, whether started through the object or
// through the world. The last start under a name wins, with its own count: "blink" runs in step 4,
// not step 3.
TEST_F(TimerTest, ACallbackIsCalledOnceAndANamedOneIsReplacedByItsName) {
  test::Probe *probe = timed("p");
  ASSERT_EQ(0, probe->after(2, note("first")));
  ASSERT_EQ(0, probe->after(2, note("second"))); // unnamed: both run
  ASSERT_EQ(0, probe->after(3, note("replaced"), "blink"));
  ASSERT_EQ(0, world().after(probe, 4, note("blink"), "blink"));
  EXPECT_EQ(4, world().timerStepsLeft(probe, "blink"));
  ASSERT_EQ(0, world().startTimer(probe, "event", 1));
  ASSERT_EQ(0, probe->after(1, note("callback"), "event")); // a callback replaces an event

  runSteps(6);

  EXPECT_EQ((Journal{"callback @1", "first @2", "second @2", "blink @4"}), journal);
}

// The callback may start timers (which moves the list) and delete its own
// object while it runs; the sanitizer build checks that nothing it holds goes.
TEST_F(TimerTest, ACallbackMayStartTimersAndDeleteItsObject) {
  test::Probe *probe = timed("p");
  const std::string words = "a callback's own words, long enough to live on the heap";
  probe->after(1, [this, probe, words] {
    for (int i = 0; i < 100; i++) {
      world().after(probe, 1 + i, [] {});
    }
    // Also ends the timers just started, while the callback's own timer is being handled.
    world().stopTimers(probe);
    delete probe;
    // Read from the callback's captures after the object and its timers are gone, so the callback
    // has to outlive the entry it was started from.
    journal.push_back(words);
  });

  runSteps(3);

  EXPECT_EQ((Journal{"p deleted", words}), journal);
}

/// How an object goes before its callback, started in step 0 for step 2, is
/// due: `first` runs before the callback is started, `between` in step 1.
struct Deletion {
  using Action = std::function<void(WorldManager &world, test::Probe *doomed, test::Probe *other)>;
  const char *name;
  Action first;
  Action between;
};

// A real function that does nothing, since calling an empty std::function would throw.
const Deletion::Action NOTHING = [](WorldManager &, test::Probe *, test::Probe *) {};

// Every way an object can go before its callback's step: the callback, which
// uses the object, is never called (the sanitizer build would see it use
// freed memory).
TEST_F(TimerTest, ACallbackWhoseObjectIsDeletedBeforeItFiresIsNeverCalled) {
  const Deletion deletions[] = {
      {"marked for deletion in an earlier step", NOTHING,
       [](WorldManager &world, test::Probe *doomed, test::Probe *) {
         world.markForDelete(doomed);
       }},
      {"deleted between steps", NOTHING,
       [](WorldManager &, test::Probe *doomed, test::Probe *) { delete doomed; }},
      {"deleted by another object's callback that fires first in its step",
       [](WorldManager &world, test::Probe *doomed, test::Probe *other) {
         // Started before the doomed object's own callback and due in the same step, so it fires
         // first.
         world.after(other, 2, [doomed] { delete doomed; });
       },
       NOTHING},
      {"deleted by another object's timer handler that runs first in its step",
       [](WorldManager &world, test::Probe *doomed, test::Probe *other) {
         // Not repeating, so the handler below runs once and deletes the object once.
         world.startTimer(other, "kill", 2);
         other->on_event = [doomed](const Event *) { delete doomed; };
       },
       NOTHING},
      {"deleted by a callback of its own that fires first",
       [](WorldManager &world, test::Probe *doomed, test::Probe *) {
         world.after(doomed, 2, [doomed] { delete doomed; });
       },
       NOTHING},
      {"deleted with the world", NOTHING,
       [](WorldManager &world, test::Probe *, test::Probe *) {
         // The shut-down deletes the other probe too. The world is started again so that the
         // updates that follow run in a started world, where a leftover callback could still fire.
         world.shutDown();
         world.startUp();
       }},
  };
  for (const Deletion &deletion : deletions) {
    SCOPED_TRACE(deletion.name);
    journal.clear();
    test::Probe *other = timed("other");
    test::Probe *doomed = timed("doomed");
    bool called = false;
    deletion.first(world(), doomed, other);
    // Reads the object through its pointer, so a call made too late would touch freed memory and
    // also set the flag.
    doomed->after(2, [doomed, &called] { called = doomed->getId() >= 0; });
    runSteps(1);

    deletion.between(world(), doomed, other);
    // Runs the row's steps 1 to 3, one past the step the callback was due in.
    runSteps(3);

    EXPECT_FALSE(called);
    EXPECT_EQ(1, std::count(journal.begin(), journal.end(), "doomed deleted"));
    // Empty only after the row that shuts the world down, where the other probe's pointer no
    // longer points to an object.
    if (!world().getAllObjects(true).isEmpty()) {
      world().markForDelete(other);
      runSteps(1);
    }
  }
}

TEST_F(TimerTest, RefusesFewerThanOneStepANullObjectAndAStoppedWorld) {
  test::Probe *probe = timed("p");
  EXPECT_EQ(-1, world().startTimer(probe, "none", 0));
  EXPECT_TRUE(
      logContains("WorldManager::startTimer(): timer 'none' of 0 steps; at least 1 needed"));
  EXPECT_EQ(-1, world().startTimer(nullptr, "t", 1));
  EXPECT_EQ(-1, world().after(probe, 0, [] {}));
  EXPECT_TRUE(logContains("WorldManager::after(): timer '' of 0 steps; at least 1 needed"));
  EXPECT_EQ(-1, world().after(nullptr, 1, [] {}));
  // The null becomes an empty std::function, which is refused when the timer is started and not
  // when it would fire.
  EXPECT_EQ(-1, probe->after(1, nullptr, "empty"));
  EXPECT_TRUE(logContains("WorldManager::after(): timer 'empty' has no callback"));
  // The start under this name was refused, so there is no such timer to pause, resume or ask
  // about.
  EXPECT_EQ(-1, world().pauseTimer(probe, "none"));
  EXPECT_EQ(-1, world().resumeTimer(probe, "none"));
  EXPECT_EQ(-1, world().timerStepsLeft(probe, "none"));
  EXPECT_FALSE(world().isTimerPaused(probe, "none"));
  world().shutDown();
  // Made while the world is stopped, so the world doesn't take it in and the test has to delete
  // it.
  auto *late = new test::Probe("late", journal);
  EXPECT_EQ(-1, world().startTimer(late, "t", 1));
  EXPECT_EQ(-1, late->after(1, [] {}));
  delete late;
}

// The quotient is rounded to the nearest step with halves going up, and is at least 1: 80 / 33 =
// 2.4 gives 2, 25 / 10 = 2.5 gives 3, and 0 ms gives 1. With a frame time of 0 a step counts as
// one millisecond.
TEST_F(TimerTest, StepsForCountsMillisecondsInFramesRounded) {
  const struct {
    int frame_time;
    int milliseconds;
    int steps;
  } cases[] = {
      {33, 80, 2}, {33, 20, 1}, {33, 1200, 36}, {33, 4000, 121}, {33, 0, 1}, {10, 25, 3}, {0, 7, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.milliseconds) + " ms at " + std::to_string(c.frame_time));
    Config::getInstance().setFrameTime(c.frame_time);
    EXPECT_EQ(c.steps, WorldManager::stepsFor(c.milliseconds));
  }
}

} // namespace
} // namespace vn
