/*
 * Draws rectangles and glyphs on a small black canvas of 8 by 6 pixels and checks single pixels
 * around the edges, where rounding, clipping and offsets show.
 */
#include <gtest/gtest.h>

#include "vantrel/platform/web/PixelCanvas.h"

namespace vn {
namespace {

const Rgb BLACK = {0, 0, 0};
const Rgb YELLOW = {255, 255, 0};
const Rgb CYAN = {0, 255, 255};

class PixelCanvasTest : public testing::Test {
protected:
  void SetUp() override {
    canvas.resize(8, 6);
    canvas.fill(BLACK);
  }

  PixelCanvas canvas;
};

TEST_F(PixelCanvasTest, EveryPixelIsOpaqueInRgbaOrder) {
  canvas.fill(CYAN);
  const std::uint8_t *bytes = canvas.getBytes();
  for (int pixel = 0; pixel < 8 * 6; pixel++) {
    EXPECT_EQ(bytes[pixel * 4 + 0], 0);
    EXPECT_EQ(bytes[pixel * 4 + 1], 255);
    EXPECT_EQ(bytes[pixel * 4 + 3], 255);
  }
}

TEST_F(PixelCanvasTest, ARectangleFillsThePixelsWhoseCentresItHolds) {
  // Spans x from 0.4 to 2.6 and y from 1.6 to 2.6. The centres 0.5, 1.5 and 2.5 lie inside across,
  // but only 2.5 down, so row 2 gets three pixels.
  canvas.fillRect({0.4F, 1.6F, 2.2F, 1.0F}, YELLOW);
  EXPECT_EQ(canvas.getPixel(0, 2), YELLOW);
  EXPECT_EQ(canvas.getPixel(1, 2), YELLOW);
  EXPECT_EQ(canvas.getPixel(2, 2), YELLOW);
  EXPECT_EQ(canvas.getPixel(3, 2), BLACK);
  EXPECT_EQ(canvas.getPixel(0, 1), BLACK);
  EXPECT_EQ(canvas.getPixel(0, 3), BLACK);
}

TEST_F(PixelCanvasTest, WhatFallsOutsideIsCut) {
  canvas.fillRect({-5, -5, 100, 100}, YELLOW);
  EXPECT_EQ(canvas.getPixel(0, 0), YELLOW);
  EXPECT_EQ(canvas.getPixel(7, 5), YELLOW);

  GlyphImage glyph;
  glyph.width = 4;
  glyph.height = 4;
  glyph.coverage.assign(16, 255);
  // Of the 4 by 4 glyph only columns 6 to 7 and rows 4 to 5 are on the canvas; the next one leaves
  // just pixel (0, 0).
  canvas.blendGlyph(glyph, 6, 4, CYAN);
  canvas.blendGlyph(glyph, -3, -3, CYAN);
  EXPECT_EQ(canvas.getPixel(7, 5), CYAN);
  EXPECT_EQ(canvas.getPixel(0, 0), CYAN);
  EXPECT_EQ(canvas.getPixel(1, 1), YELLOW);
}

TEST_F(PixelCanvasTest, AGlyphBlendsByItsCoverageWhereItsOffsetsPlaceIt) {
  GlyphImage glyph;
  glyph.width = 2;
  glyph.height = 1;
  glyph.left = 1;
  glyph.top = 2;
  glyph.coverage = {255, 128};
  // The offsets are added to the position: 3 + 1 and 1 + 2 put the first pixel at (4, 3). Coverage
  // 128 of 255 over black gives 128.
  canvas.blendGlyph(glyph, 3, 1, YELLOW);
  EXPECT_EQ(canvas.getPixel(4, 3), YELLOW);
  EXPECT_EQ(canvas.getPixel(5, 3), (Rgb{128, 128, 0}));
  EXPECT_EQ(canvas.getPixel(3, 3), BLACK);
  EXPECT_EQ(canvas.getPixel(4, 2), BLACK);
}

} // namespace
} // namespace vn
