#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "support/RandomCells.h"
#include "vantrel/platform/paint/CellPainter.h"

namespace vn {
namespace {

// FNV-1a over 64 bits: enough to tell pictures apart, the same on every machine.
std::uint64_t digestOf(const PixelCanvas &picture) {
  const std::uint64_t OFFSET_BASIS = 14695981039346656037ULL;
  const std::uint64_t PRIME = 1099511628211ULL;
  std::uint64_t digest = OFFSET_BASIS;
  const std::size_t bytes = 4 * static_cast<std::size_t>(picture.getWidth()) * picture.getHeight();
  for (std::size_t at = 0; at < bytes; at++) {
    digest = (digest ^ picture.getBytes()[at]) * PRIME;
  }
  return digest;
}

std::string hex(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, digest);
  return text;
}

struct DigestCase {
  const char *name;
  test::WindowGrid grid;
  float scale;
  unsigned int seed;
  /// The picture's digest after each frame of the seed's sequence.
  std::vector<const char *> digests;
};

// Painted once and checked in: the desktop build and the web build (under
// Node) must both give these, byte for byte the same pictures.
const DigestCase DIGEST_CASES[] = {
    {"Default",
     {1024, 768, 80, 24},
     1,
     1,
     {"422996b6f17c1bbc", "a39f85b236435f5c", "e3df9dbda66812b4"}},
    {"Default",
     {1024, 768, 80, 24},
     1,
     2,
     {"008209263b047c90", "5b5d50f888017686", "d5c2663069091de1"}},
    {"OddAtTwice",
     {1000, 700, 97, 31},
     2,
     3,
     {"462b3fc2f59ae727", "0fba5379ccafd7be", "594d3488fc45ae3f"}},
};

TEST(PaintedDigest, SeededRandomFramesGiveTheCheckedInPictures) {
  for (const DigestCase &digest_case : DIGEST_CASES) {
    CellPainter painter;
    ASSERT_TRUE(painter.load(VN_TEST_FONT));
    painter.resize(digest_case.grid.width, digest_case.grid.height, digest_case.scale);
    test::RandomCells random(digest_case.grid, digest_case.seed);
    std::vector<CellPicture> cells = random.frame();
    for (std::size_t frame = 0; frame < digest_case.digests.size(); frame++) {
      painter.clear({0, 0, static_cast<std::uint8_t>(16 * frame)});
      for (const CellPicture &cell : cells) {
        painter.paint(cell);
      }
      painter.finish();
      EXPECT_EQ(hex(digestOf(painter.getPicture())), digest_case.digests[frame])
          << digest_case.name << " seed " << digest_case.seed << " frame " << frame;
      random.change(cells);
    }
  }
}

} // namespace
} // namespace vn
