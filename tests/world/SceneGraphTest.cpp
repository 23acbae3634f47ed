/*
 * Checks that the scene graph's lists follow the attributes of the objects in the world. Setters
 * on an object are expected to move it between the lists of active, solid, visible and inactive
 * objects, with one visible list for each altitude. membership turns the lists holding an object
 * into one string, so a row can state the complete expected result, including the lists it must
 * not be in. Other tests cover the order within a list, removal and refused altitudes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/SceneGraph.h"

namespace vn {
namespace {

// Returns a copy, which stays valid when later changes alter the list.
std::vector<Object *> members(const ObjectList &list) {
  std::vector<Object *> result;
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    result.push_back(it.currentObject());
  }
  return result;
}

bool holds(const ObjectList &list, const Object *object) {
  for (const Object *member : members(list)) {
    if (member == object) {
      return true;
    }
  }
  return false;
}

class SceneGraphTest : public test::WorldTest {
protected:
  static SceneGraph &graph() { return world().getSceneGraph(); }

  /// The names of the lists that hold `object`, in field order.
  static std::string membership(const Object *object) {
    // A fresh object gives "objects solid visible2".
    std::string names;
    const auto note = [&names](bool held, const std::string &name) {
      if (held) {
        names += names.empty() ? name : " " + name;
      }
    };
    note(holds(graph().activeObjects(), object), "objects");
    note(holds(graph().solidObjects(), object), "solid");
    // Every layer is asked, not just the object's own, so an object left behind in its old layer
    // would add a second name.
    for (int altitude = 0; altitude <= MAX_ALTITUDE; altitude++) {
      note(holds(graph().visibleObjects(altitude), object), "visible" + std::to_string(altitude));
    }
    note(holds(graph().inactiveObjects(), object), "inactive");
    return names;
  }
};

TEST_F(SceneGraphTest, ObjectsAreInExactlyTheListsTheirAttributesName) {
  struct Row {
    const char *name;
    std::function<void(Object &)> change;
    std::string lists;
  };
  // An inactive object is in no list but "inactive"; changes made meanwhile are remembered and
  // take effect on activation. Likewise a hidden object keeps its new altitude without entering
  // that layer until it is shown.
  const std::vector<Row> rows = {
      {"new", [](Object &) {}, "objects solid visible2"},
      {"deactivated", [](Object &o) { o.setActive(false); }, "inactive"},
      {"deactivated and activated",
       [](Object &o) {
         o.setActive(false);
         o.setActive(true);
       },
       "objects solid visible2"},
      {"spectral", [](Object &o) { o.setSolidness(SPECTRAL); }, "objects visible2"},
      {"spectral then soft",
       [](Object &o) {
         o.setSolidness(SPECTRAL);
         o.setSolidness(SOFT);
       },
       "objects solid visible2"},
      {"hidden", [](Object &o) { o.setVisible(false); }, "objects solid"},
      {"hidden, raised to 4",
       [](Object &o) {
         o.setVisible(false);
         o.setAltitude(4);
       },
       "objects solid"},
      {"hidden, raised to 4, shown",
       [](Object &o) {
         o.setVisible(false);
         o.setAltitude(4);
         o.setVisible(true);
       },
       "objects solid visible4"},
      {"lowered to 0", [](Object &o) { o.setAltitude(0); }, "objects solid visible0"},
      {"changed while inactive, then activated",
       [](Object &o) {
         o.setActive(false);
         o.setAltitude(1);
         o.setSolidness(SPECTRAL);
         o.setActive(true);
       },
       "objects visible1"},
      {"inactive and hidden, then activated",
       [](Object &o) {
         o.setActive(false);
         o.setVisible(false);
         o.setActive(true);
       },
       "objects solid"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    Object *object = new Object;
    row.change(*object);
    EXPECT_EQ(row.lists, membership(object));
  }
}

TEST_F(SceneGraphTest, ListsKeepEntryOrderAndReentryGoesToTheEnd) {
  Object *a = new Object;
  Object *b = new Object;
  Object *c = new Object;
  const std::vector<Object *> in_order = {a, b, c};
  ASSERT_EQ(in_order, members(graph().activeObjects()));

  // All lists start as a, b, c. Reactivating a moves it to the end of all three lists; the new
  // solidness then moves b to the end of the solid list only, and the detour over altitude 0 moves
  // c to the end of its visible layer only.
  a->setActive(false);
  a->setActive(true);
  b->setSolidness(SOFT); // solid to solid still moves to the end
  c->setAltitude(0);
  c->setAltitude(2);

  EXPECT_EQ((std::vector<Object *>{b, c, a}), members(graph().activeObjects()));
  EXPECT_EQ((std::vector<Object *>{c, a, b}), members(graph().solidObjects()));
  EXPECT_EQ((std::vector<Object *>{b, a, c}), members(graph().visibleObjects(2)));
}

TEST_F(SceneGraphTest, RemovingAnObjectTakesItOutOfEveryList) {
  Object *object = new Object;
  // Puts the object in a layer other than the default one, so removal has to look at its current
  // altitude.
  object->setAltitude(3);

  EXPECT_EQ(0, world().removeObject(object));
  EXPECT_EQ("", membership(object));

  // A second removal finds nothing and fails. The object still exists, since removeObject does not
  // delete it.
  EXPECT_EQ(-1, world().removeObject(object));
  char address[32];
  // Formats the address with the same kind of conversion the log line shows; %p requires a pointer
  // to void.
  std::snprintf(address, sizeof address, "%p", static_cast<void *>(object));
  EXPECT_TRUE(logContains(std::string("SceneGraph::removeObject(): error removing object!  ") +
                          "Pointer is " + address + ".\n"));
  delete object; // no longer the world's to delete
}

TEST_F(SceneGraphTest, AltitudesOutsideTheLayersAreRefused) {
  // A bad altitude yields an empty list rather than a failure the caller would have to handle.
  EXPECT_TRUE(members(graph().visibleObjects(5)).empty());
  EXPECT_TRUE(logContains("SceneGraph::visibleObjects(): Altitude 5 not in [0,4]!"));

  Object *object = new Object;
  // Called on the graph directly, because Object::setAltitude would refuse the value before it got
  // here.
  EXPECT_EQ(-1, graph().updateAltitude(object, -1));
  EXPECT_TRUE(
      logContains("SceneGraph::updateAltitude(): New altitude -1 not in [0,4]!  No update."));
  EXPECT_EQ("objects solid visible2", membership(object));
}

} // namespace
} // namespace vn
