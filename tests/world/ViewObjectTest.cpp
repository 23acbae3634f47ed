/*
 * Checks the labelled value display: its defaults, its place on the screen, the marks it keeps on
 * changed attributes, its answer to view events and the cells it inks. Several tests call
 * serialize() first, because that clears the marks a new object starts with, so that any mark seen
 * later comes from the call under test. Events go either straight to one object's handler or
 * through the world, which passes them to every registered object.
 */
#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InkedCells.h"
#include "WorldFixture.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/ViewObject.h"

namespace vn {
namespace {

using test::Cells;

class ViewObjectTest : public test::WorldTest {};

TEST_F(ViewObjectTest, StartsAsASpectralTopLayerLabelAtTheTopCentre) {
  auto *view = new ViewObject;

  EXPECT_EQ(SPECTRAL, view->getSolidness());
  EXPECT_EQ(MAX_ALTITUDE, view->getAltitude());
  EXPECT_EQ("ViewObject", view->getType());
  EXPECT_EQ("", view->getViewString());
  EXPECT_EQ(0, view->getValue());
  EXPECT_TRUE(view->getBorder());
  EXPECT_EQ(WHITE, view->getColor());
  EXPECT_EQ(TOP_CENTER, view->getLocation());
  EXPECT_EQ(Position(40, 1), view->getPosition());
  // A new object counts as wholly changed, so its first serialization carries every one of these
  // attributes.
  for (ViewObjectAttribute attribute : {VIEW_STRING, VALUE, BORDER, COLOR, LOCATION}) {
    EXPECT_TRUE(view->isModified(attribute)) << attribute;
  }
  const EventView untagged("", 7, false);
  // Sent through the world, not to the object directly, so the value changes only if construction
  // registered the object for view events.
  EXPECT_EQ(1, world().onEvent(&untagged)) << "registered for view events with the world";
  EXPECT_EQ(7, view->getValue());
}

TEST_F(ViewObjectTest, SevenLocationsOnAnEightyByTwentyFourView) {
  struct Row {
    ViewObjectLocation location;
    Position bordered;
    Position plain;
  };
  // With a border the object sits one row further in from the top or bottom edge: row 1 instead of
  // 0, row 22 instead of 23. In the centre the border moves it down, from row 11 to 12. The
  // columns do not depend on the border.
  const std::vector<Row> rows = {
      {TOP_LEFT, Position(13, 1), Position(13, 0)},
      {TOP_CENTER, Position(40, 1), Position(40, 0)},
      {TOP_RIGHT, Position(66, 1), Position(66, 0)},
      {CENTER_CENTER, Position(40, 12), Position(40, 11)},
      {BOTTOM_LEFT, Position(13, 22), Position(13, 23)},
      {BOTTOM_CENTER, Position(40, 22), Position(40, 23)},
      {BOTTOM_RIGHT, Position(66, 22), Position(66, 23)},
  };
  auto *view = new ViewObject;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.location);
    // The border is set before the location, and the row before left it off. Turning it off below
    // must then move the object without another call to setLocation().
    view->setBorder(true);
    view->setLocation(row.location);
    EXPECT_EQ(row.bordered, view->getPosition());
    view->setBorder(false);
    EXPECT_EQ(row.plain, view->getPosition());
    EXPECT_EQ(row.location, view->getLocation());
  }
}

TEST_F(ViewObjectTest, TheBorderMovesTheObjectOnlyWhenItChanges) {
  auto *view = new ViewObject;
  view->serialize();

  view->setBorder(false);
  EXPECT_EQ(Position(40, 0), view->getPosition());
  EXPECT_TRUE(view->isModified(BORDER));

  view->serialize();
  // Puts the object somewhere no location would, so a needless placing by the next call would
  // show.
  view->setPosition(Position(3, 3));
  view->setBorder(false);
  EXPECT_EQ(Position(3, 3), view->getPosition());
  EXPECT_FALSE(view->isModified(BORDER));
  EXPECT_FALSE(view->isModified(LOCATION));
}

TEST_F(ViewObjectTest, ALocationOutsideTheSevenIsIgnored) {
  auto *view = new ViewObject;
  view->setLocation(BOTTOM_LEFT);
  // Clears the marks, so the last check proves that the refused location marks nothing.
  view->serialize();

  view->setLocation(static_cast<ViewObjectLocation>(7));

  EXPECT_TRUE(logContains("ViewObject::setLocation(): Location out of range (7).  Ignored."));
  EXPECT_EQ(BOTTOM_LEFT, view->getLocation());
  EXPECT_EQ(Position(13, 22), view->getPosition());
  EXPECT_FALSE(view->isModified());
}

TEST_F(ViewObjectTest, ViewEventsWithTheLabelAddToOrSetTheValue) {
  struct Row {
    const char *name;
    EventView event;
    int handled;
    int value;
  };
  // Each row starts from 10: adding 5 gives 15, replacing gives 5, and adding -12 gives -2, so
  // values may go below zero. Labels must match exactly; otherwise the handler returns 0 and the
  // value stays 10.
  const std::vector<Row> rows = {
      {"delta", EventView("Score:", 5, true), 1, 15},
      {"replacement", EventView("Score:", 5, false), 1, 5},
      {"negative delta", EventView("Score:", -12, true), 1, -2},
      {"another label", EventView("Lives:", 5, true), 0, 10},
      {"label with a trailing blank", EventView("Score: ", 5, true), 0, 10},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    auto *view = new ViewObject;
    view->setViewString("Score:");
    view->setValue(10);
    EXPECT_EQ(row.handled, view->eventHandler(&row.event));
    EXPECT_EQ(row.value, view->getValue());
    world().markForDelete(view);
    world().update();
  }
}

TEST_F(ViewObjectTest, APlainEventNamedLikeAViewEventIsIgnored) {
  auto *view = new ViewObject;
  view->setValue(10);
  // A base event carries the right type name but no label or value, so the handler has to go by
  // the event's class, not by its name alone.
  Event impostor;
  impostor.setType(VIEW_EVENT);

  EXPECT_EQ(0, view->eventHandler(&impostor));
  EXPECT_EQ(10, view->getValue());
}

TEST_F(ViewObjectTest, OneViewEventReachesEveryObjectWithItsLabel) {
  auto *left = new ViewObject;
  left->setViewString("Score:");
  auto *right = new ViewObject;
  right->setViewString("Score:");
  auto *other = new ViewObject;
  other->setViewString("Lives:");
  other->setValue(3);

  const EventView gain("Score:", 4, true);
  // The event is not used up by the first match: both score objects go from 0 to 4.
  world().onEvent(&gain);

  EXPECT_EQ(4, left->getValue());
  EXPECT_EQ(4, right->getValue());
  EXPECT_EQ(3, other->getValue());
}

TEST_F(ViewObjectTest, SettersMarkOnlyRealChanges) {
  auto *view = new ViewObject;
  view->serialize();

  // These are the values the object already has, so setting them again must leave no mark.
  view->setViewString("");
  view->setValue(0);
  view->setColor(WHITE);
  EXPECT_FALSE(view->isModified());

  view->setColor(RED);
  EXPECT_TRUE(view->isModified(COLOR));
  EXPECT_TRUE(view->isModified());
}

/// A real window under the X server; cells are read back from its pixels.
class ViewObjectWindowTest : public test::WindowWorldTest {
protected:
  static Cells inkedCells(sf::Color color) { return test::inkedCells(color); }
};

TEST_F(ViewObjectWindowTest, DrawsTheLabelAndValueCentredWithOrWithoutAFrame) {
  // Gives the cells of one screen row. Cells is a set, so neither the order of the columns nor
  // that of the joined rows matters.
  const auto row = [](int y, std::vector<int> columns) {
    Cells cells;
    for (int x : columns) {
      cells.insert({x, y});
    }
    return cells;
  };
  const auto join = [](std::vector<Cells> parts) {
    Cells all;
    for (const Cells &part : parts) {
      all.insert(part.begin(), part.end());
    }
    return all;
  };
  const std::vector<int> frame_line = {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
  struct Case {
    const char *name;
    bool border;
    Cells inked;
  };
  // Column 42 is missing from both texts because it holds the blank between the label and the
  // number.
  const std::vector<Case> cases = {
      // " Score: 10 " fills 35 to 45 (blank at each end), hyphens above and below,
      // bars beside it, corners empty.
      {"bordered", true,
       join({row(0, frame_line), row(1, {34, 36, 37, 38, 39, 40, 41, 43, 44, 46}),
             row(2, frame_line)})},
      // "Score: 10" starts len / 2 = 4 columns left of the centre.
      {"plain", false, row(0, {36, 37, 38, 39, 40, 41, 43, 44})},
  };
  // The view is away from the world's origin: the object keeps its place on the screen.
  world().setView(Box(Position(100, 50), test::VIEW_COLUMNS, test::VIEW_ROWS));
  auto *view = new ViewObject;
  view->setLocation(TOP_CENTER);
  view->setViewString("Score:");
  view->setValue(10);
  view->setColor(YELLOW);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Switching the border off also moves the object from row 1 to row 0, where the second case
    // expects the text.
    view->setBorder(c.border);
    world().draw();
    EXPECT_EQ(c.inked, inkedCells(sf::Color::Yellow));
    // Called after the cells are read; without it the frame of the first case would still be there
    // in the second.
    GraphicsManager::getInstance().refreshDisplay();
  }
}

} // namespace
} // namespace vn
