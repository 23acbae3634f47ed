/*
 * Checks pixel boxes as sets of pixels, and the canvas that boxes are filled into and glyphs
 * blended onto. Fixture tests begin with an 8 by 6 canvas painted black and read single pixels
 * back. The blend is checked in two layers: blendPixel is held against a plain one-channel formula
 * for all byte values, and blendGlyph is then held against blendPixel on random pictures. The
 * second check rests on the first, so when both fail, look at blendPixel first.
 */
#include <gtest/gtest.h>

#include <random>

#include "vantrel/platform/paint/PixelCanvas.h"

namespace vn {
namespace {

const Rgb BLACK = {0, 0, 0};
const Rgb YELLOW = {255, 255, 0};
const Rgb CYAN = {0, 255, 255};
// Reaches far past the canvases used here, so that as a cut it removes nothing and only the canvas
// edge limits a glyph.
const PixelBox EVERYWHERE = {-1000, -1000, 1000, 1000};

class PixelCanvasTest : public testing::Test {
protected:
  void SetUp() override {
    canvas.resize(8, 6);
    canvas.fillBox(canvas.getBox(), BLACK);
  }

  PixelCanvas canvas;
};

TEST(PixelBox, IntersectsAndBoundsAsSetsOfPixels) {
  const PixelBox box = {0, 0, 4, 4};
  // Right and bottom are exclusive: columns 2 and 3 of row 3 are what the two boxes share.
  EXPECT_EQ(box.intersection({2, 3, 8, 8}), (PixelBox{2, 3, 4, 4}));
  EXPECT_TRUE(box.intersection({4, 0, 8, 4}).isEmpty()) << "sides that touch share no pixel";
  EXPECT_EQ(box.bounds({6, 6, 7, 9}), (PixelBox{0, 0, 7, 9}));
  EXPECT_EQ(box.bounds({9, 9, 9, 12}), box) << "an empty box adds nothing";
  EXPECT_EQ((PixelBox{5, 5, 5, 5}).bounds(box), box);
}

TEST_F(PixelCanvasTest, EveryPixelIsOpaqueInRgbaOrder) {
  canvas.fillBox(canvas.getBox(), CYAN);
  const std::uint8_t *bytes = canvas.getBytes();
  for (int pixel = 0; pixel < 8 * 6; pixel++) {
    EXPECT_EQ(bytes[pixel * 4 + 0], 0);
    EXPECT_EQ(bytes[pixel * 4 + 1], 255);
    EXPECT_EQ(bytes[pixel * 4 + 3], 255);
  }
}

TEST_F(PixelCanvasTest, WhatFallsOutsideIsCut) {
  canvas.fillBox({-5, -5, 100, 100}, YELLOW);
  EXPECT_EQ(canvas.getPixel(0, 0), YELLOW);
  EXPECT_EQ(canvas.getPixel(7, 5), YELLOW);

  GlyphImage glyph;
  glyph.width = 4;
  glyph.height = 4;
  glyph.coverage.assign(16, 255);
  // This 4 by 4 glyph spans columns 6 to 9 and rows 4 to 7, of which the 8 by 6 canvas keeps
  // columns 6 and 7 and rows 4 and 5. The next one starts at -3 and leaves just pixel 0, 0.
  canvas.blendGlyph(glyph, 6, 4, CYAN, EVERYWHERE);
  canvas.blendGlyph(glyph, -3, -3, CYAN, EVERYWHERE);
  EXPECT_EQ(canvas.getPixel(7, 5), CYAN);
  EXPECT_EQ(canvas.getPixel(0, 0), CYAN);
  EXPECT_EQ(canvas.getPixel(1, 1), YELLOW);
}

TEST_F(PixelCanvasTest, AGlyphBlendsByItsCoverageWithinItsCut) {
  GlyphImage glyph;
  glyph.width = 3;
  glyph.height = 1;
  glyph.coverage = {255, 128, 255};
  canvas.blendGlyph(glyph, 3, 3, YELLOW, {0, 0, 5, 6});
  EXPECT_EQ(canvas.getPixel(3, 3), YELLOW);
  // Over black, (255 * 128 + 127) / 255 = 32767 / 255, which integer division takes to 128.
  EXPECT_EQ(canvas.getPixel(4, 3), (Rgb{128, 128, 0}));
  EXPECT_EQ(canvas.getPixel(5, 3), BLACK) << "past the cut";
  EXPECT_EQ(canvas.getPixel(2, 3), BLACK);
  EXPECT_EQ(canvas.getPixel(3, 2), BLACK);
}

// The blend as one channel at a time computes it, the reference for the
// blend of whole pixels.
std::uint32_t referenceChannel(std::uint32_t under, std::uint32_t over, std::uint32_t coverage) {
  // Adding 127 before dividing rounds to the nearest value; the largest sum, 255 * 255 + 127,
  // still gives 255.
  return (under * (255 - coverage) + over * coverage + 127) / 255;
}

TEST(BlendPixel, EveryChannelRoundsAsTheOneChannelFormulaForEveryValue) {
  // Each pair of values and each coverage, in every channel: red takes the
  // pair as given, the others shuffled, so that no lane is only ever alike.
  for (std::uint32_t coverage = 0; coverage <= 255; coverage++) {
    for (std::uint32_t under = 0; under <= 255; under++) {
      for (std::uint32_t over = 0; over <= 255; over++) {
        // The last lane is alpha: 255 over 255 must stay 255 at each coverage, so that a blend
        // keeps pixels opaque.
        const std::uint32_t unders[] = {under, over, under ^ 0x5A, 255};
        const std::uint32_t overs[] = {over, under, 255 - over, 255};
        std::uint32_t under_pixel = 0;
        std::uint32_t over_pixel = 0;
        std::uint32_t expected = 0;
        for (int channel = 0; channel < 4; channel++) {
          under_pixel |= unders[channel] << (8 * channel);
          over_pixel |= overs[channel] << (8 * channel);
          expected |= referenceChannel(unders[channel], overs[channel], coverage) << (8 * channel);
        }
        const std::uint32_t blended =
            blendPixel(under_pixel, over_pixel, static_cast<int>(coverage));
        // A plain comparison keeps the 16,777,216 rounds free of gtest's assertion work, and FAIL
        // ends the test at the first mismatch.
        if (blended != expected) {
          FAIL() << std::hex << under_pixel << " under " << over_pixel << " at " << std::dec
                 << coverage << ": " << std::hex << blended << " instead of " << expected;
        }
      }
    }
  }
}

std::uint32_t packedPixel(Rgb color) {
  // Red goes in the lowest byte and the opaque alpha in the highest, the lane order blendPixel is
  // tested with above.
  return color.red | color.green << 8 | color.blue << 16 | 0xFFu << 24;
}

Rgb unpackedPixel(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

// A glyph is laid over several pixels at a time where it can be: seeded
// random pictures and glyphs (runs of nothing, of full coverage and of any,
// widths that leave a few pixels over, placed anywhere) must give, pixel for
// pixel, the blend of each pixel alone.
TEST(BlendPixel, AGlyphLaidOverAPictureBlendsEachPixelAsAlone) {
  std::mt19937 random(7);
  const auto below = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  const auto anyColor = [&below] {
    return Rgb{static_cast<std::uint8_t>(below(256)), static_cast<std::uint8_t>(below(256)),
               static_cast<std::uint8_t>(below(256))};
  };
  const int SIZE = 24;
  for (int round = 0; round < 200; round++) {
    PixelCanvas canvas;
    canvas.resize(SIZE, SIZE);
    for (int y = 0; y < SIZE; y++) {
      for (int x = 0; x < SIZE; x++) {
        canvas.fillBox({x, y, x + 1, y + 1}, anyColor());
      }
    }
    GlyphImage glyph;
    glyph.width = 1 + below(SIZE);
    glyph.height = 1 + below(8);
    for (int at = 0; at < glyph.width * glyph.height; at++) {
      const int kind = below(3);
      glyph.coverage.push_back(static_cast<std::uint8_t>(kind == 0   ? 0
                                                         : kind == 1 ? 255
                                                                     : below(256)));
    }
    // About half the glyphs are blended without this call, so blendGlyph has to give the same
    // pixels either way.
    if (below(2) == 0) {
      glyph.findRowSpans();
    }
    const Rgb color = anyColor();
    // Left runs from -12 to 11 and top from -4 to 19, so that glyphs can cross any edge of the
    // canvas.
    const int left = below(SIZE) - SIZE / 2;
    const int top = below(SIZE) - 4;
    // Taken before the blend, which overwrites the pixels the expected values are computed from.
    std::vector<Rgb> before;
    for (int y = 0; y < SIZE; y++) {
      for (int x = 0; x < SIZE; x++) {
        before.push_back(canvas.getPixel(x, y));
      }
    }
    canvas.blendGlyph(glyph, left, top, color, EVERYWHERE);
    for (int y = 0; y < SIZE; y++) {
      for (int x = 0; x < SIZE; x++) {
        const bool covered =
            x >= left && x < left + glyph.width && y >= top && y < top + glyph.height;
        const Rgb under = before[static_cast<std::size_t>(y * SIZE + x)];
        const Rgb expected =
            covered ? unpackedPixel(blendPixel(packedPixel(under), packedPixel(color),
                                               glyph.coverage[static_cast<std::size_t>(
                                                   (y - top) * glyph.width + (x - left))]))
                    : under;
        ASSERT_EQ(canvas.getPixel(x, y), expected) << "round " << round << " at " << x << ", " << y;
      }
    }
  }
}

} // namespace
} // namespace vn
