/*
 * Checks the glyph images GlyphAtlas makes from a real font: where they sit, how strongly they are
 * covered, when they are empty and that they are kept for reuse.
 */
#include <gtest/gtest.h>

#include "vantrel/platform/web/GlyphAtlas.h"

namespace vn {
namespace {

const unsigned int CHARACTER_SIZE = 24;

class GlyphAtlasTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(atlas.load(VN_TEST_FONT));
  }

  GlyphAtlas atlas;
};

TEST(GlyphAtlas, RefusesWhatIsNoFont) {
  GlyphAtlas atlas;
  EXPECT_FALSE(atlas.load("no-such-font.ttf"));
  EXPECT_FALSE(atlas.load(VN_SOURCE_DIR "/CMakeLists.txt"));
}

TEST_F(GlyphAtlasTest, ACapitalStandsOnTheBaselineOneCharacterSizeDown) {
  const GlyphImage &capital = atlas.glyph('H', CHARACTER_SIZE);
  ASSERT_GT(capital.width, 0);
  // Emboldening adds a row below the outline's last.
  const int bottom = capital.top + capital.height;
  // The top is measured downwards and the baseline lies one character size down, so at size 24 a
  // capital must end between 24 and 26.
  EXPECT_GE(bottom, static_cast<int>(CHARACTER_SIZE));
  EXPECT_LE(bottom, static_cast<int>(CHARACTER_SIZE) + 2);
  EXPECT_GT(capital.top, 0);
  EXPECT_EQ(capital.coverage.size(), static_cast<std::size_t>(capital.width * capital.height));
}

TEST_F(GlyphAtlasTest, ADescenderHangsBelowTheBaseline) {
  EXPECT_GT(atlas.glyph('g', CHARACTER_SIZE).top + atlas.glyph('g', CHARACTER_SIZE).height,
            static_cast<int>(CHARACTER_SIZE) + 2);
}

TEST_F(GlyphAtlasTest, StrokesHaveFullyCoveredPixels) {
  const GlyphImage &bar = atlas.glyph('|', CHARACTER_SIZE);
  int full = 0;
  for (std::uint8_t coverage : bar.coverage) {
    full += coverage == 255 ? 1 : 0;
  }
  // An upright bar needs on average one fully covered pixel in each row; a stroke blurred over two
  // columns would have none.
  EXPECT_GE(full, bar.height);
}

TEST_F(GlyphAtlasTest, BlanksAndMissingCharactersAreEmpty) {
  EXPECT_EQ(atlas.glyph(' ', CHARACTER_SIZE).width, 0);
  // The last Unicode code point is a noncharacter, so a font is not expected to have a glyph for
  // it.
  EXPECT_EQ(atlas.glyph(0x10FFFF, CHARACTER_SIZE).width, 0);
}

TEST_F(GlyphAtlasTest, EachCharacterAndSizeIsRasterisedOnce) {
  const GlyphImage *first = &atlas.glyph('A', CHARACTER_SIZE);
  // The same address shows that the stored image was returned and not a new one. It must also stay
  // valid when the next line adds a glyph of another size.
  EXPECT_EQ(&atlas.glyph('A', CHARACTER_SIZE), first);
  EXPECT_GT(atlas.glyph('A', 2 * CHARACTER_SIZE).height, first->height);
}

} // namespace
} // namespace vn
