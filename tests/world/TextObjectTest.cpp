/*
 * Checks text objects from two sides: their settings, box and place in the world without a window,
 * and the pixels they leave in a real one. A text made with new is known to the world without a
 * further call, and a test that needs it gone uses markForDelete followed by an update, not
 * delete. The window tests draw the world and read the window back before any refreshDisplay,
 * which ends the frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InkedCells.h"
#include "WorldFixture.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/TextObject.h"

namespace vn {
namespace {

using test::Cells;

class TextObjectTest : public test::WorldTest {};

TEST_F(TextObjectTest, StartsAsASpectralTopLayerWhiteLeftAlignedWorldText) {
  auto *text = new TextObject("Lives: 3");

  EXPECT_EQ("TextObject", text->getType());
  EXPECT_EQ("Lives: 3", text->getText());
  EXPECT_EQ(SPECTRAL, text->getSolidness());
  EXPECT_EQ(MAX_ALTITUDE, text->getAltitude());
  EXPECT_EQ(WHITE, text->getColor());
  EXPECT_EQ(std::nullopt, text->getColorRgb());
  EXPECT_EQ(std::nullopt, text->getBackground());
  EXPECT_FALSE(text->isReverse());
  EXPECT_EQ(ALIGN_LEFT, text->getAlignment());
  EXPECT_FALSE(text->isInView());
}

TEST_F(TextObjectTest, EitherKindOfColourReplacesTheOtherAndOnlyTheEightAreNamed) {
  auto *text = new TextObject("A");
  text->setColor(Rgb{1, 2, 3});
  EXPECT_EQ(Rgb({1, 2, 3}), text->getColorRgb());
  EXPECT_EQ(WHITE, text->getColor());

  EXPECT_TRUE(text->setColor(CYAN));
  EXPECT_EQ(std::nullopt, text->getColorRgb());
  EXPECT_EQ(CYAN, text->getColor());

  // 42 is none of the eight: the call returns false, logs the number and leaves cyan in place.
  EXPECT_FALSE(text->setColor(static_cast<Color>(42)));
  EXPECT_EQ(CYAN, text->getColor());
  EXPECT_TRUE(logContains("TextObject::setColor(): Color 42 not supported."));
}

TEST_F(TextObjectTest, TheBoxCoversTheTextAsItIsPlaced) {
  struct Case {
    const char *text;
    Alignment alignment;
    int left;
  };
  const std::vector<Case> cases = {
      {"HELLO", ALIGN_LEFT, 0},
      {"HELLO", ALIGN_CENTER, -2},
      {"HELLO", ALIGN_RIGHT, -5},
      {"HI", ALIGN_CENTER, -1},
  };
  auto *text = new TextObject;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text) + " aligned " + std::to_string(c.alignment));
    text->setText(c.text);
    text->setAlignment(c.alignment);
    // Centring moves the box left by half the length, rounded down: 5 / 2 = 2 for HELLO. Aligning
    // right moves it by the whole length, so it ends just before the position. One text serves all
    // cases, so its box has to follow each change of text and alignment.
    EXPECT_EQ(Box(Position(c.left, 0), static_cast<int>(std::string(c.text).length()), 1),
              text->getBox());
  }
}

TEST_F(TextObjectTest, IsFoundOnItsCellsAndGoneAfterTheUpdateThatDeletesIt) {
  auto *text = new TextObject("SCORE");
  text->setPosition(Position(10, 3));
  const auto found_at = [this](Position where) {
    const ObjectList found = world().objectsAtPosition(where);
    return !found.isEmpty();
  };
  EXPECT_TRUE(found_at(Position(14, 3)));
  EXPECT_FALSE(found_at(Position(15, 3)));

  world().markForDelete(text);
  world().update();

  EXPECT_TRUE(world().getAllObjects(true).isEmpty());
}

class TextObjectWindowTest : public test::WindowWorldTest {};

TEST_F(TextObjectWindowTest, DrawsAtAWorldOrAViewCellAsAligned) {
  struct Case {
    const char *name;
    bool in_view;
    Position position;
    Alignment alignment;
    Cells inked;
  };
  // The view is away from the world's origin, at (100, 50).
  const std::vector<Case> cases = {
      {"world, left", false, Position(105, 52), ALIGN_LEFT, {{5, 2}, {6, 2}, {7, 2}}},
      {"world, centre", false, Position(105, 52), ALIGN_CENTER, {{4, 2}, {5, 2}, {6, 2}}},
      {"world, right", false, Position(105, 52), ALIGN_RIGHT, {{2, 2}, {3, 2}, {4, 2}}},
      {"view, left", true, Position(5, 2), ALIGN_LEFT, {{5, 2}, {6, 2}, {7, 2}}},
      {"view, right", true, Position(79, 23), ALIGN_RIGHT, {{76, 23}, {77, 23}, {78, 23}}},
  };
  world().setView(Box(Position(100, 50), test::VIEW_COLUMNS, test::VIEW_ROWS));
  auto *text = new TextObject("ABC");
  text->setColor(GREEN);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    text->setInView(c.in_view);
    text->setPosition(c.position);
    text->setAlignment(c.alignment);
    world().draw();
    // World cells are shifted by the view's corner, 105 - 100 = 5 and 52 - 50 = 2; view cells are
    // not. Centred, ABC starts 3 / 2 = 1 column earlier, at 4. Aligned right at view column 79 it
    // covers 76 to 78.
    EXPECT_EQ(c.inked, test::inkedCells(sf::Color::Green));
    // Ends the frame; otherwise the cells inked for this case would still be found in the next.
    GraphicsManager::getInstance().refreshDisplay();
  }
}

/// The text's colours as set, and the colours its strokes and its cells are
/// drawn in.
struct Styling {
  const char *name;
  std::optional<Color> color;
  std::optional<Rgb> color_rgb;
  std::optional<Rgb> background;
  bool reverse;
  std::optional<Rgb> window_background;
  Rgb strokes;
  Rgb cells;
};

sf::Color onScreen(Rgb rgb) {
  // Alpha keeps its default of 255, which matters because window pixels are compared exactly.
  return sf::Color(rgb.red, rgb.green, rgb.blue);
}

// The styles drawText offers: a colour of the eight or any RGB one, on the
// window's background or the text's own, and reverse video with either.
TEST_F(TextObjectWindowTest, DrawsInAnyColourOnAnyBackgroundAndInReverseVideo) {
  const Rgb orange{255, 136, 0};
  const Rgb navy{16, 16, 32};
  const Rgb slate{40, 50, 60};
  const Rgb black = screenColor(BLACK);
  const Rgb green = screenColor(GREEN);
  // Reverse video swaps the two colours: orange on navy becomes navy strokes on orange cells. A
  // text without a background of its own takes the window's for its strokes, black or slate here.
  const std::vector<Styling> cases = {
      {"an RGB colour", std::nullopt, orange, std::nullopt, false, std::nullopt, orange, black},
      {"an RGB colour on a background", std::nullopt, orange, navy, false, std::nullopt, orange,
       navy},
      {"a named colour on a background", GREEN, std::nullopt, navy, false, std::nullopt, green,
       navy},
      {"a named colour reversed", GREEN, std::nullopt, std::nullopt, true, std::nullopt, black,
       green},
      {"reversed on the window's RGB background", GREEN, std::nullopt, std::nullopt, true, slate,
       slate, green},
      {"an RGB colour on a background, reversed", std::nullopt, orange, navy, true, std::nullopt,
       navy, orange},
  };
  const Cells text_cells = {{3, 2}, {4, 2}, {5, 2}};
  GraphicsManager &graphics = GraphicsManager::getInstance();
  for (const Styling &c : cases) {
    SCOPED_TRACE(c.name);
    auto *text = new TextObject("HIM");
    text->setPosition(Position(3, 2));
    if (c.color) {
      text->setColor(*c.color);
    }
    if (c.color_rgb) {
      text->setColor(*c.color_rgb);
    }
    text->setBackground(c.background);
    text->setReverse(c.reverse);
    if (c.window_background) {
      graphics.setBackgroundColor(*c.window_background);
    } else {
      graphics.setBackgroundColor(BLACK);
    }
    // Comes after the background is set, so that the draw below lands on a frame in this case's
    // colour.
    graphics.refreshDisplay();

    world().draw();

    // When the strokes have the window's colour, as in the two reversed cases without a
    // background, every empty cell would count as inked, so only the colour of the cells is
    // checked.
    if (c.strokes != graphics.getShownBackground()) {
      EXPECT_EQ(text_cells, test::inkedCells(onScreen(c.strokes)));
    }
    const sf::Image picture = test::windowPicture();
    for (const test::Cell &cell : text_cells) {
      EXPECT_EQ(onScreen(c.cells), test::cellBackground(picture, cell));
    }
    // Column 6 is just right of the text and must keep the window's background: the text's own
    // ends with its last letter.
    EXPECT_EQ(onScreen(graphics.getShownBackground()), test::cellBackground(picture, {6, 2}));
    // Removed before the next case, whose text stands on the same cells.
    world().markForDelete(text);
    world().update();
  }
}

TEST_F(TextObjectWindowTest, ANewTextReplacesTheOldOnTheNextFrame) {
  auto *text = new TextObject("WWWW");
  text->setColor(CYAN);
  text->setPosition(Position(0, 0));
  world().draw();
  GraphicsManager::getInstance().refreshDisplay();

  text->setText("I");
  world().draw();

  // WWWW covered columns 0 to 3; cyan in 1 to 3 would mean that the old text was still showing.
  EXPECT_EQ((Cells{{0, 0}}), test::inkedCells(sf::Color::Cyan));
}

} // namespace
} // namespace vn
