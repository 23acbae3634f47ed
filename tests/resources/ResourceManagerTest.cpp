/*
 * Loads sprite files through the ResourceManager and checks its return values, its log and the
 * sprites it then holds. A shared table of file contents drives the main test, which loads each
 * row beside a sprite that must not be disturbed. The later tests write files of chosen sizes and
 * cover the table itself: duplicate labels, unloading, the upper limit and a stopped manager. Log
 * checks compare whole lines written since the last markLog, so the mark must be set just before
 * the calls under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "support/SpriteFileCases.h"
#include "vantrel/resources/Sprite.h"

namespace vn::test {
namespace {

const char *const FILE_NAME = "sprite.txt";
const char *const LABEL = SPRITE_CASE_LABEL;
const char *const OPENED = "ResourceManager::loadSprite(): Opened file 'sprite.txt'";
// High enough for the manager to log the opening of a file, which the default level leaves out.
const int TRACE_LEVEL = 10;
const std::string EXAMPLE = exampleSpriteFile();

// Counts this process's open descriptors through Linux's /proc. The one used to read the directory
// is counted as well, so the number is only good for comparing two calls.
int openFileCount() {
  int count = 0;
  for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    count++;
  }
  return count;
}

class SpriteFileTest : public ResourceTest, public ::testing::WithParamInterface<SpriteFileCase> {};

TEST_P(SpriteFileTest, LoadsOrFailsLeavingTheManagerAsItWas) {
  const SpriteFileCase &row = GetParam();
  run_dir.writeFile("kept.txt", EXAMPLE);
  ASSERT_EQ(resources().loadSprite("kept.txt", "kept"), 0);
  Sprite *kept = resources().getSprite("kept");
  run_dir.writeFile(FILE_NAME, row.content);
  // Raised only after the first sprite is loaded, and the log is marked after that, so that only
  // the load under test is compared.
  LogManager::getInstance().setLogLevel(TRACE_LEVEL);
  markLog();
  // Taken after the files are written and right before the load, so a file that loadSprite leaves
  // open shows up as a difference.
  const int files_open = openFileCount();

  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), row.result);

  EXPECT_EQ(logSinceMark(), concat({{OPENED}, row.log}));
  EXPECT_EQ(openFileCount(), files_open);
  // The same pointer, not just an equal sprite: a load, good or failed, must not move those
  // already held.
  EXPECT_EQ(resources().getSprite("kept"), kept);
  Sprite *sprite = resources().getSprite(LABEL);
  // A failed load must leave nothing behind under its label, and there is no sprite to look at
  // further.
  if (row.result != 0) {
    EXPECT_EQ(sprite, nullptr);
    return;
  }
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getLabel(), LABEL);
  // All rows that load describe frames of 3 by 2, so the size is not a column of the table.
  EXPECT_EQ(sprite->getWidth(), 3);
  EXPECT_EQ(sprite->getHeight(), 2);
  EXPECT_EQ(sprite->getColor(), row.color);
  ASSERT_EQ(sprite->getFrameCount(), static_cast<int>(row.frames.size()));
  for (int i = 0; i < sprite->getFrameCount(); i++) {
    EXPECT_EQ(sprite->getFrame(i).getString(), row.frames[i]);
    EXPECT_EQ(sprite->getFrame(i).getWidth(), 3);
    EXPECT_EQ(sprite->getFrame(i).getHeight(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(SpriteFiles, SpriteFileTest, ::testing::ValuesIn(spriteFileCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ResourceTest, LoadsTheRgbColorAndEveryCellsColors) {
  // Looks a file's content up by the row's name, so this test shares the table's text without
  // relying on its order. An unknown name gives an empty string.
  const auto case_named = [](const std::string &name) {
    for (const SpriteFileCase &row : spriteFileCases()) {
      if (row.name == name) {
        return row.content;
      }
    }
    return std::string();
  };
  run_dir.writeFile("rgb.txt", case_named("RgbColor"));
  run_dir.writeFile("cells.txt", case_named("CellColors"));
  ASSERT_EQ(resources().loadSprite("rgb.txt", "rgb"), 0);
  ASSERT_EQ(resources().loadSprite("cells.txt", "cells"), 0);

  EXPECT_EQ(resources().getSprite("rgb")->getRgbColor(), (Rgb{255, 136, 0}));
  const Sprite &cells = *resources().getSprite("cells");
  EXPECT_EQ(cells.getRgbColor(), std::nullopt);
  const CellColors red{Rgb{255, 0, 0}, std::nullopt};
  const CellColors on_navy{std::nullopt, Rgb{0, 0, 128}};
  // Six entries for the 3 by 2 cells of the frame; an empty pair means that a cell has neither
  // colour of its own.
  EXPECT_EQ(cells.getFrame(0).getCellColors(),
            (std::vector<CellColors>{red, {}, on_navy, {}, {}, red}));
  // A frame without cell colours keeps an empty list, not six empty pairs.
  EXPECT_TRUE(cells.getFrame(1).getCellColors().empty());
}

/// A sprite file of `frames` blocks of `height` rows "ab".
std::string spriteFile(int frames, int height, const std::string &last_line) {
  // The header is four lines long, which the line numbers expected below count on.
  std::string text = "frames " + std::to_string(frames) + "\nwidth 2\nheight " +
                     std::to_string(height) + "\ncolor blue\n";
  for (int frame = 0; frame < frames; frame++) {
    for (int row = 0; row < height; row++) {
      text += "ab\n";
    }
    text += "end\n";
  }
  // Added as it stands, so the caller decides whether the file ends in a newline.
  return text + last_line;
}

using SpriteFileLoadTest = ResourceTest;

TEST_F(SpriteFileLoadTest, MissingNewlineAfterEofNamesTheLastLine) {
  const struct {
    int frames;
    int height;
  } sizes[] = {{1, 1}, {3, 2}, {2, 5}};
  for (const auto &size : sizes) {
    SCOPED_TRACE(std::to_string(size.frames) + " x " + std::to_string(size.height));
    run_dir.writeFile(FILE_NAME, spriteFile(size.frames, size.height, "eof"));
    markLog();
    EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), -1);
    // Four header lines, then height + 1 lines for each frame with its "end", then the last line.
    // For 3 frames of height 2 that is 4 + 3 * 3 + 1 = 14.
    EXPECT_EQ(logSinceMark(), noEof(4 + size.frames * (size.height + 1) + 1));
    run_dir.writeFile(FILE_NAME, spriteFile(size.frames, size.height, "eof\n"));
    EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
    EXPECT_EQ(resources().getSprite(LABEL)->getFrameCount(), size.frames);
    // The label has to be free again for the next size, as a lookup would otherwise still find
    // this older sprite.
    EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  }
}

TEST_F(SpriteFileLoadTest, SameLabelTwiceFindsTheOlderFirst) {
  run_dir.writeFile("green.txt", EXAMPLE);
  run_dir.writeFile("blue.txt", spriteFile(1, 1, "eof\n"));
  ASSERT_EQ(resources().loadSprite("green.txt", LABEL), 0);
  ASSERT_EQ(resources().loadSprite("blue.txt", LABEL), 0);

  // Both sprites are held under one label. Lookup and unload each take the older, so the blue one
  // appears only once the green one is gone.
  ASSERT_NE(resources().getSprite(LABEL), nullptr);
  EXPECT_EQ(resources().getSprite(LABEL)->getColor(), GREEN);
  EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  ASSERT_NE(resources().getSprite(LABEL), nullptr);
  EXPECT_EQ(resources().getSprite(LABEL)->getColor(), BLUE);
  EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
  markLog();
  // Unloading a label that is not held fails without a word in the log.
  EXPECT_EQ(resources().unloadSprite(LABEL), -1);
  EXPECT_EQ(logSinceMark(), std::vector<std::string>());
}

TEST_F(SpriteFileLoadTest, UnloadKeepsTheOthersInOrder) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  for (const char *label : {"a", "b", "c", "b"}) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, label), 0);
  }
  Sprite *a = resources().getSprite("a");
  Sprite *c = resources().getSprite("c");
  // Takes out only the first "b", leaving a, c, b. The pointers to the others must still hold,
  // since callers keep them.
  EXPECT_EQ(resources().unloadSprite("b"), 0);
  EXPECT_EQ(resources().getSprite("a"), a);
  EXPECT_EQ(resources().getSprite("c"), c);
  ASSERT_NE(resources().getSprite("b"), nullptr);
  EXPECT_EQ(resources().unloadSprite("a"), 0);
  EXPECT_EQ(resources().getSprite("c"), c);
  EXPECT_EQ(resources().getSprite("a"), nullptr);
}

TEST_F(SpriteFileLoadTest, RefusesTheThousandAndFirstBeforeOpeningTheFile) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  // Fills the table to its limit with labels "0" to "999".
  for (int i = 0; i < MAX_SPRITES; i++) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, std::to_string(i)), 0);
  }
  LogManager::getInstance().setLogLevel(TRACE_LEVEL);
  markLog();
  // The file does not exist, so the message about the limit shows that the limit is checked first;
  // otherwise the log would name a file that cannot be opened.
  EXPECT_EQ(resources().loadSprite("absent.txt", LABEL), -1);
  EXPECT_EQ(logSinceMark(),
            std::vector<std::string>(
                {"ResourceManager::loadSprite(): Unable to add more Sprites (max is 1000)", ""}));
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
  EXPECT_NE(resources().getSprite("999"), nullptr);

  // One unloaded sprite makes room for one more.
  ASSERT_EQ(resources().unloadSprite("0"), 0);
  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
}

TEST_F(SpriteFileLoadTest, UnreadableFileIsReported) {
  markLog();
  EXPECT_EQ(resources().loadSprite("absent.txt", LABEL), -1);
  EXPECT_EQ(logSinceMark(), std::vector<std::string>(
                                {"ResourceManager::loadSprite(): Cannot open file 'absent.txt'"}));
}

TEST_F(SpriteFileLoadTest, StoppedManagerRefusesLoadAndUnload) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  ASSERT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
  // TearDown shuts the manager down once more, so shutDown has to bear a second call.
  resources().shutDown();
  markLog();
  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), -1);
  EXPECT_EQ(resources().unloadSprite(LABEL), -1);
  // One line each from the load and the unload, both refused before anything else is logged.
  EXPECT_EQ(logSinceMark(), std::vector<std::string>(2, "ResourceManager not started!"));
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
}

TEST_F(SpriteFileLoadTest, ShutDownLeavesNoSprite) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  for (const char *label : {"a", "b", "c"}) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, label), 0);
  }
  resources().shutDown();
  resources().startUp();
  for (const char *label : {"a", "b", "c"}) {
    EXPECT_EQ(resources().getSprite(label), nullptr);
  }
}

} // namespace
} // namespace vn::test
