/*
 * Runs the sprite tool's show command and checks what it leaves behind: exit status, terminal
 * lines and the pixels of the picture it writes. Each test writes its sprite into a temporary
 * working directory and names it to the tool by relative path. showPicture makes the round trip
 * from sprite text to image, and pixelsOf then counts exact colours cell by cell. Positions are
 * built from the sheet constants, which must match the layout and cell size the tool draws with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <SFML/Graphics.hpp>

#include "SpriteToolRun.h"
#include "support/TestRunDir.h"

namespace vn::test {
namespace {

const char *const SPRITE_FILE = "art-spr.txt";
// Differs from art-spr.png, the name show picks by itself, so a picture found here proves that
// --output was obeyed.
const char *const PICTURE = "art.png";

// What a contact sheet is made of, in pixels and cells.
const int CELL_WIDTH = 12;
const int CELL_HEIGHT = 32;
// One cell before the first slot, one after each slot and one row below the frames: slot i starts
// at column GAP + i * (slot + GAP).
const int GAP = 1;
const int LABEL_ROWS = 1;

/// A sprite file of `frames` frames of `width` x `height` cells, frame i
/// filled with the character `fill(i)`.
template <typename Fill>
std::string spriteFile(int frames, int width, int height, const std::string &color, Fill fill) {
  std::string text = "frames " + std::to_string(frames) + "\nwidth " + std::to_string(width) +
                     "\nheight " + std::to_string(height) + "\ncolor " + color + "\n";
  for (int frame = 0; frame < frames; frame++) {
    for (int row = 0; row < height; row++) {
      text += std::string(static_cast<std::size_t>(width), fill(frame)) + "\n";
    }
    text += "end\n";
  }
  return text + "eof\n";
}

/// The pixels of exactly `color` in the cells from (`column`, `row`), `columns` x `rows` wide.
int pixelsOf(const sf::Image &image, sf::Color color, int column, int row, int columns, int rows) {
  int count = 0;
  for (int y = row * CELL_HEIGHT; y < (row + rows) * CELL_HEIGHT; y++) {
    for (int x = column * CELL_WIDTH; x < (column + columns) * CELL_WIDTH; x++) {
      // The comparison adds 1 or 0. Only an exact match counts, so blended pixels at glyph edges
      // are left out. getPixel does not check its coordinates, so the cells asked for must lie
      // inside the image.
      count += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == color;
    }
  }
  return count;
}

class ShowTest : public ::testing::Test {
protected:
  /// Runs show on `sprite` and reads the picture back.
  sf::Image showPicture(const std::string &sprite, const std::vector<std::string> &options = {}) {
    run_dir.writeFile(SPRITE_FILE, sprite);
    std::vector<std::string> arguments = {"show", SPRITE_FILE, "--output", PICTURE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    SpriteToolRun run(arguments);
    // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which a function
    // returning an image cannot do.
    EXPECT_EQ(run.getStatus(), TOOL_DONE);
    // The window the tool draws with says nothing on the terminal.
    EXPECT_TRUE(run.getErrors().empty()) << ::testing::PrintToString(run.getErrors());
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(PICTURE));
    return image;
  }

  TestRunDir run_dir;
};

TEST_F(ShowTest, SheetHoldsEveryFrameSideBySideUnderItsIndex) {
  const struct {
    int frames;
    int width;
    int height;
    int slot; ///< the frame's width, or its index's when that is wider
  } sizes[] = {{1, 1, 1, 1}, {3, 5, 2, 5}, {2, 3, 4, 3}, {12, 1, 1, 2}};
  for (const auto &size : sizes) {
    SCOPED_TRACE(std::to_string(size.frames) + " frames of " + std::to_string(size.width) + " x " +
                 std::to_string(size.height));
    const sf::Image image = showPicture(
        spriteFile(size.frames, size.width, size.height, "red", [](int) { return '#'; }));
    // For 12 frames of width 1 the slot is 2, the width of index 11: 1 + 12 * (2 + 1) = 37 cells,
    // or 444 pixels. For 3 frames of width 5 it is 1 + 3 * (5 + 1) = 19 cells, or 228 pixels.
    EXPECT_EQ(image.getSize().x,
              static_cast<unsigned>((GAP + size.frames * (size.slot + GAP)) * CELL_WIDTH));
    EXPECT_EQ(image.getSize().y,
              static_cast<unsigned>((LABEL_ROWS + size.height + GAP) * CELL_HEIGHT));
  }
}

TEST_F(ShowTest, FramesAreDrawnInTheSpriteColorWhereTheyHoldCharacters) {
  // Frame 0 is blank, frame 1 solid: only frame 1's cells may show the colour.
  const sf::Image image =
      showPicture(spriteFile(2, 3, 2, "green", [](int frame) { return frame == 0 ? ' ' : '#'; }));
  const int frame_row = LABEL_ROWS;
  const int first_column = GAP;
  const int second_column = GAP + 3 + GAP;

  EXPECT_EQ(pixelsOf(image, sf::Color::Green, first_column, frame_row, 3, 2), 0);
  for (int row = 0; row < 2; row++) {
    for (int column = 0; column < 3; column++) {
      EXPECT_GT(pixelsOf(image, sf::Color::Green, second_column + column, frame_row + row, 1, 1), 0)
          << "cell " << column << ", " << row;
    }
  }
  // The index row above frame 0 must hold no green: the indexes are white here and do not take the
  // sprite's colour.
  EXPECT_EQ(pixelsOf(image, sf::Color::Green, 0, 0, second_column, LABEL_ROWS), 0);
  EXPECT_GT(pixelsOf(image, sf::Color::White, first_column, 0, 1, LABEL_ROWS), 0);
}

TEST_F(ShowTest, CellsAreDrawnInTheirOwnColorsAndTheRestInTheRgbColor) {
  // Cell 0 has a foreground of its own, cell 1 a background, cell 2 neither.
  const sf::Color own(0, 255, 128);
  const sf::Color behind(0, 0, 160);
  const sf::Color sprite_color(255, 136, 0);
  // The row after "colors" gives one palette key per cell: 'a' sets only a foreground, 'b' has "-"
  // for no foreground and then a background, and the space leaves the third cell to the sprite's
  // own colour, #ff8800 or (255, 136, 0).
  const sf::Image image = showPicture("frames 1\nwidth 3\nheight 1\npalette 2\na #00ff80\n"
                                      "b - #0000a0\ncolor #ff8800\n###\ncolors\nab \nend\neof\n");
  const int cell_pixels = CELL_WIDTH * CELL_HEIGHT;
  // A glyph or a background may reach a pixel or two into the next cell.
  const int bleed = cell_pixels / 20;

  EXPECT_GT(pixelsOf(image, own, GAP, LABEL_ROWS, 1, 1), bleed);
  EXPECT_EQ(pixelsOf(image, sprite_color, GAP, LABEL_ROWS, 1, 1), 0);
  EXPECT_GT(pixelsOf(image, sprite_color, GAP + 1, LABEL_ROWS, 1, 1), bleed);
  // The glyph hides part of the background, so a quarter of the cell, 96 of 384 pixels, is enough;
  // it is still far above the 19 that bleed allows from a neighbour.
  EXPECT_GT(pixelsOf(image, behind, GAP + 1, LABEL_ROWS, 1, 1), cell_pixels / 4);
  EXPECT_GT(pixelsOf(image, sprite_color, GAP + 2, LABEL_ROWS, 1, 1), bleed);
  EXPECT_LT(pixelsOf(image, behind, GAP + 2, LABEL_ROWS, 1, 1), bleed);
  EXPECT_LT(pixelsOf(image, own, GAP + 1, LABEL_ROWS, 2, 1), bleed);
}

TEST_F(ShowTest, RgbBackgroundWithIndexesThatStandOutFromIt) {
  const struct {
    const char *background;
    sf::Color color;
    sf::Color label;
  } backgrounds[] = {{"#204060", sf::Color(32, 64, 96), sf::Color::White},
                     {"#e0e0c0", sf::Color(224, 224, 192), sf::Color::Black}};
  for (const auto &background : backgrounds) {
    SCOPED_TRACE(background.background);
    const sf::Image image = showPicture(spriteFile(1, 1, 1, "red", [](int) { return ' '; }),
                                        {"--background", background.background});

    EXPECT_EQ(pixelsOf(image, background.color, GAP, LABEL_ROWS, 1, 1), CELL_WIDTH * CELL_HEIGHT);
    EXPECT_GT(pixelsOf(image, background.label, GAP, 0, 1, LABEL_ROWS), 0);
  }
}

TEST_F(ShowTest, BackgroundAndTransparencyOptions) {
  // With a blue background the blank cells are blue; a transparent '.' is left undrawn.
  const sf::Image image = showPicture(spriteFile(1, 2, 1, "yellow", [](int) { return '.'; }),
                                      {"--background", "blue", "--transparent", "."});
  const int total = image.getSize().x * image.getSize().y;

  EXPECT_EQ(pixelsOf(image, sf::Color::Yellow, GAP, LABEL_ROWS, 2, 1), 0);
  // The region is the whole sheet, 4 x 3 cells or 48 x 96 = 4608 pixels. More than 4147 must be
  // blue, which leaves room for the strokes of the index.
  EXPECT_GT(pixelsOf(image, sf::Color::Blue, 0, 0, GAP + 2 + GAP, LABEL_ROWS + 1 + GAP),
            total * 9 / 10);
}

TEST_F(ShowTest, PictureNameDefaultsToTheSpriteFileWithPng) {
  run_dir.writeFile(SPRITE_FILE, spriteFile(1, 1, 1, "red", [](int) { return 'x'; }));

  SpriteToolRun run({"show", SPRITE_FILE});

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  EXPECT_EQ(run.getOutput(), std::vector<std::string>({"art-spr.png: 1 frame of 1 x 1, red"}));
  EXPECT_TRUE(std::filesystem::exists("art-spr.png"));
}

TEST_F(ShowTest, BadSpriteIsReportedAndNothingIsDrawn) {
  run_dir.writeFile(SPRITE_FILE, "frames 1\nwidth 2\nheight 1\ncolor red\nabc\nend\neof\n");

  SpriteToolRun run({"show", SPRITE_FILE, "--output", PICTURE});

  EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
  EXPECT_EQ(run.getErrors(),
            std::vector<std::string>({"art-spr.txt:5: error: width 3 of 2: 'abc'"}));
  EXPECT_FALSE(std::filesystem::exists(PICTURE));
}

TEST_F(ShowTest, WithoutADisplayItSaysSoInsteadOfCrashing) {
  run_dir.writeFile(SPRITE_FILE, spriteFile(1, 1, 1, "red", [](int) { return 'x'; }));

  // Goes through the shell so that env can take DISPLAY from the tool alone; the test's own
  // environment, which the tool otherwise gets, stays as it is.
  SpriteToolRun run = SpriteToolRun::shell("env -u DISPLAY \"$TOOL\" show art-spr.txt");

  EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
  ASSERT_EQ(run.getErrors().size(), 1U);
  EXPECT_NE(run.getErrors()[0].find("no display"), std::string::npos) << run.getErrors()[0];
  EXPECT_FALSE(std::filesystem::exists("art-spr.png"));
}

TEST_F(ShowTest, PlaysTheAnimationInAWindowForTheLoopsAsked) {
  run_dir.writeFile(SPRITE_FILE,
                    spriteFile(3, 2, 1, "cyan", [](int frame) { return 'a' + frame; }));

  // Three frames played twice, after which the tool has to end by itself: the run is over only
  // when the tool is.
  SpriteToolRun run({"show", SPRITE_FILE, "--play", "--slowdown", "2", "--loops", "2"});

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  EXPECT_TRUE(run.getOutput().empty());
  EXPECT_TRUE(run.getErrors().empty()) << ::testing::PrintToString(run.getErrors());
}

} // namespace
} // namespace vn::test
