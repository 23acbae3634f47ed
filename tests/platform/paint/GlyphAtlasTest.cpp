/*
 * Checks the glyph images an atlas rasterises from a real font: when loading fails, where a glyph
 * stands against the baseline, which pixels it covers, and what scale and repeated requests
 * change. The fixture loads the test font into a fresh atlas before each of its tests, so a scale
 * set in one never reaches another. The tests then ask for images by code point and character size
 * and compare their box and coverage.
 */
#include <gtest/gtest.h>

#include "vantrel/platform/paint/GlyphAtlas.h"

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
  EXPECT_GE(full, bar.height);
}

TEST_F(GlyphAtlasTest, BlanksAreEmptyAndMissingCharactersTheMissingGlyphBox) {
  for (std::uint32_t blank : {U' ', U'\t', U'\n', U'\r'}) {
    EXPECT_EQ(atlas.glyph(blank, CHARACTER_SIZE).width, 0) << blank;
  }
  const GlyphImage &box = atlas.glyph(0x10FFFF, CHARACTER_SIZE);
  ASSERT_GT(box.width, 0);
  // The box comes from 0x10FFFF, the last Unicode code point; 0x110000 and 0xFFFFFFFF lie beyond
  // it and must give the same picture.
  for (std::uint32_t missing : {0x4E2DU, 0x1F600U, 0x110000U, 0xFFFFFFFFU}) {
    const GlyphImage &glyph = atlas.glyph(missing, CHARACTER_SIZE);
    EXPECT_EQ(glyph.coverage, box.coverage) << missing;
    EXPECT_EQ(glyph.top, box.top) << missing;
  }
}

TEST_F(GlyphAtlasTest, AtTwiceTheScaleAGlyphIsTwiceAsLargeAndAsBold) {
  const GlyphImage &single = atlas.glyph('H', CHARACTER_SIZE);
  // Copied by value, so the comparison below does not depend on what setScale does to images
  // already handed out.
  const GlyphImage single_copy = single;
  atlas.setScale(2);
  const GlyphImage &twice = atlas.glyph('H', CHARACTER_SIZE);
  EXPECT_NEAR(twice.width, 2 * single_copy.width, 2);
  EXPECT_NEAR(twice.height, 2 * single_copy.height, 2);
  EXPECT_NEAR(twice.top, 2 * single_copy.top, 2);
  // A vertical stroke's fully covered run across the middle row.
  const auto fullRun = [](const GlyphImage &glyph) {
    int run = 0;
    const std::size_t middle = static_cast<std::size_t>(glyph.height / 2 * glyph.width);
    // Partly covered pixels at the stroke's left edge are skipped, so only the solid run is
    // counted.
    while (run < glyph.width && glyph.coverage[middle + static_cast<std::size_t>(run)] < 255) {
      run++;
    }
    int full = 0;
    while (run + full < glyph.width &&
           glyph.coverage[middle + static_cast<std::size_t>(run + full)] == 255) {
      full++;
    }
    return full;
  };
  // The one pixel of slack allows for rounding: a run of 3 needs at least 5 at twice the scale.
  EXPECT_GE(fullRun(twice), 2 * fullRun(single_copy) - 1);
}

TEST_F(GlyphAtlasTest, EachCharacterAndSizeIsRasterisedOnce) {
  const GlyphImage *first = &atlas.glyph('A', CHARACTER_SIZE);
  // Comparing addresses tells a stored image from an equal one made anew.
  EXPECT_EQ(&atlas.glyph('A', CHARACTER_SIZE), first);
  EXPECT_GT(atlas.glyph('A', 2 * CHARACTER_SIZE).height, first->height);
}

} // namespace
} // namespace vn
