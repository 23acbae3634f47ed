/*
 * Checks the data that events carry: the type name each class sets, the values of a default-made
 * event, and what a copy keeps. No manager or running engine is involved; events are made and read
 * directly.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vantrel/core/Event.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/EventView.h"

namespace vn {
namespace {

// Classes with several constructors appear once for each one used, because every constructor has
// to set the type name. The names are read through the base class, as a handler that receives an
// Event pointer would.
TEST(EventTest, EveryEventClassCarriesItsTypeName) {
  struct Case {
    std::shared_ptr<Event> event;
    std::string type;
  };
  const std::vector<Case> cases = {
      {std::make_shared<Event>(), "vn::undefined"},
      {std::make_shared<EventStep>(), "vn::step"},
      {std::make_shared<EventStep>(7), "vn::step"},
      {std::make_shared<EventKeyboard>(), "vn::keyboard"},
      {std::make_shared<EventMouse>(), "vn::mouse"},
      {std::make_shared<EventCollision>(), "vn::collision"},
      {std::make_shared<EventCollision>(nullptr, nullptr, Position(1, 2)), "vn::collision"},
      {std::make_shared<EventOut>(), "vn::out"},
      {std::make_shared<EventView>(), "vn::view"},
      {std::make_shared<EventView>("Score: ", 5, true), "vn::view"},
  };
  for (const Case &test : cases) {
    EXPECT_EQ(test.event->getType(), test.type);
  }
}

TEST(EventTest, PayloadsStartUndefined) {
  EventKeyboard keyboard;
  EXPECT_EQ(keyboard.getKey(), KEY_UNDEFINED);
  // Checked beside KEY_UNDEFINED to pin the number itself, which the undefined mouse and keyboard
  // actions share.
  EXPECT_EQ(keyboard.getKey(), -1);
  EXPECT_EQ(keyboard.getKeyboardAction(), -1);

  EventMouse mouse;
  EXPECT_EQ(mouse.getMouseAction(), -1);
  EXPECT_EQ(mouse.getMouseButton(), -1);
  EXPECT_EQ(mouse.getMousePosition(), Position(0, 0));

  EventView view;
  EXPECT_EQ(view.getTag(), "");
  EXPECT_EQ(view.getValue(), 0);
  EXPECT_FALSE(view.getDelta());

  EventCollision collision;
  EXPECT_EQ(collision.getObject1(), nullptr);
  EXPECT_EQ(collision.getObject2(), nullptr);
  EXPECT_EQ(collision.getPosition(), Position(0, 0));

  EXPECT_EQ(EventStep().getStepCount(), 0);
  EXPECT_EQ(EventStep(12).getStepCount(), 12);
}

TEST(EventTest, CopiesKeepTypeAndPayload) {
  EventView view("Score: ", 10, true);
  // Renamed before copying, so a copy that took its class's own name "vn::view" again would be
  // noticed.
  view.setType("renamed");
  EventView copy = view;
  EXPECT_EQ(copy.getType(), "renamed");
  EXPECT_EQ(copy.getTag(), "Score: ");
  EXPECT_EQ(copy.getValue(), 10);
  EXPECT_TRUE(copy.getDelta());
}

} // namespace
} // namespace vn
