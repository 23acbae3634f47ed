/*
 * Checks how sprite text is parsed, written back and reported when faulty. Parsing cases feed a
 * string through readText and compare frames as plain strings through frameStrings. Faulty input
 * is expected to leave a list of problems on the returned object, beside whatever could still be
 * read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/SpriteFileCases.h"
#include "vantrel/resources/SpriteFile.h"

namespace vn::test {
namespace {

SpriteFile readText(const std::string &text) {
  std::istringstream in(text);
  return SpriteFile::read(in);
}

std::vector<std::string> frameStrings(const SpriteFile &file) {
  std::vector<std::string> strings;
  for (const Frame &frame : file.getFrames()) {
    strings.push_back(frame.getString());
  }
  return strings;
}

TEST(SpriteFileFormatTest, WritesWhatItReads) {
  const SpriteFile read = readText(exampleSpriteFile());
  std::ostringstream written;

  // The output comes from a second object built from these four values, so nothing else the reader
  // may have kept can make the texts match.
  SpriteFile(read.getWidth(), read.getHeight(), read.getColorName(), read.getFrames())
      .write(written);

  EXPECT_EQ(written.str(), exampleSpriteFile());
}

TEST(SpriteFileFormatTest, ReadsTheHeaderFramesAndColor) {
  const SpriteFile file = readText(exampleSpriteFile());

  EXPECT_TRUE(file.isLoaded());
  EXPECT_TRUE(file.hasHeader());
  EXPECT_EQ(file.getFrameCount(), 2);
  EXPECT_EQ(file.getWidth(), 3);
  EXPECT_EQ(file.getHeight(), 2);
  EXPECT_EQ(file.getColor(), GREEN);
  // Rows are joined without a separator: at width 3, "xoxx x" is "xox" above "x x".
  EXPECT_EQ(frameStrings(file), std::vector<std::string>({"xoxx x", "oxoo o"}));
  EXPECT_TRUE(file.getProblems().empty());
}

TEST(SpriteFileFormatTest, ProblemsKeepTheirKindLineAndWhatWasRead) {
  const SpriteFile file =
      readText("frames 2\nwidth 3\nheight 1\ncolor teal\nabc\nend\nab\nend\neof\n");

  EXPECT_FALSE(file.isLoaded());
  EXPECT_TRUE(file.hasHeader());
  ASSERT_EQ(file.getProblems().size(), 2U);
  const SpriteFileProblem &color = file.getProblems()[0];
  EXPECT_EQ(color.getKind(), SpriteFileProblem::COLOR_UNKNOWN);
  EXPECT_FALSE(color.isError());
  EXPECT_EQ(color.getLine(), 4);
  EXPECT_EQ(color.getText(), "teal");
  const SpriteFileProblem &width = file.getProblems()[1];
  EXPECT_EQ(width.getKind(), SpriteFileProblem::FRAME_LINE_WIDTH);
  EXPECT_TRUE(width.isError());
  EXPECT_EQ(width.getLine(), 7);
  EXPECT_EQ(width.getNumber(), 2);
  EXPECT_EQ(width.getLimit(), 3);
  EXPECT_EQ(frameStrings(file), std::vector<std::string>({"abc"}));
}

TEST(SpriteFileFormatTest, DescriptionsShowUnprintableBytesEscaped) {
  // A control character and invalid UTF-8 are escaped; other characters stay.
  const SpriteFile file = readText("frames 1\nwidth 1\nheight 1\ncolor red\n\x1b\xc3\xa9\n");

  // Width counts characters, not bytes: the control byte is one and the pair c3 a9 is one, giving
  // 2. The absent end and eof lines add no second problem.
  ASSERT_EQ(file.getProblems().size(), 1U);
  EXPECT_EQ(file.getProblems()[0].describe(), "width 2 of 1: '\\x1b\xc3\xa9'");
}

TEST(SpriteFileFormatTest, KnowsTheColorNames) {
  for (const char *name : {"black", "white", "default"}) {
    EXPECT_TRUE(SpriteFile::isColorName(name)) << name;
  }
  for (const char *name : {"", "Red", "red ", "grey"}) {
    EXPECT_FALSE(SpriteFile::isColorName(name)) << name;
  }
}

} // namespace
} // namespace vn::test
