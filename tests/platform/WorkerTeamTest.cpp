#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RandomCells.h"
#include "vantrel/platform/paint/CellPainter.h"
#include "vantrel/platform/paint/WorkerTeam.h"

namespace vn {
namespace {

TEST(WorkerTeam, CallsEachPartOnceAndReturnsWhenAllAreDone) {
  for (const int helpers : {0, 1, 3}) {
    WorkerTeam team(helpers);
    EXPECT_EQ(team.getSize(), helpers + 1);
    for (const int parts : {0, 1, 2, 4, 5, 17}) {
      for (int round = 0; round < 20; round++) {
        std::vector<std::atomic<int>> calls(static_cast<std::size_t>(parts));
        team.run(parts, [&calls](int part) { calls[static_cast<std::size_t>(part)]++; });
        for (int part = 0; part < parts; part++) {
          ASSERT_EQ(calls[static_cast<std::size_t>(part)].load(), 1)
              << helpers << " helpers, " << parts << " parts, round " << round << ", part " << part;
        }
      }
    }
  }
}

struct Bands {
  int top;
  int bottom;
  std::size_t pixel_count;
  int most_bands;
};

TEST(WorkerTeam, SharesRowsIntoBandsThatCoverThemInOrder) {
  WorkerTeam team(3);
  const Bands cases[] = {
      {0, 768, 1024 * 768, 4}, // a whole picture: a band for each thread
      {5, 7, 1U << 30, 2},     // no more bands than rows
      {0, 48, 1000, 1},        // too few pixels to share
      {10, 10, 1U << 20, 1},   // no rows: one empty band
  };
  for (const Bands &bands : cases) {
    std::mutex mutex;
    std::set<std::pair<int, int>> given;
    shareRows(&team, bands.top, bands.bottom, bands.pixel_count, [&](int top, int bottom) {
      const std::lock_guard<std::mutex> lock(mutex);
      given.insert({top, bottom});
    });
    const std::string name = std::to_string(bands.top) + " to " + std::to_string(bands.bottom);
    EXPECT_EQ(given.size(), static_cast<std::size_t>(bands.most_bands)) << name;
    int next = bands.top;
    for (const auto &[top, bottom] : given) {
      EXPECT_EQ(top, next) << name;
      EXPECT_TRUE(bottom > top || bands.top == bands.bottom) << name;
      next = bottom;
    }
    EXPECT_EQ(next, bands.bottom) << name;
  }
  int calls = 0;
  shareRows(nullptr, 0, 768, 1024 * 768, [&calls](int, int) { calls++; });
  EXPECT_EQ(calls, 1) << "without a team";
}

// A painter sharing its repaints out paints every frame's bytes and boxes as
// one painting alone, whether the whole picture or only some of its tiles
// changed: a full frame, then a third of the rows changed (more tiles than
// one thread paints, fewer than a whole repaint), then a few cells.
TEST(WorkerTeam, APainterSharingItsWorkPaintsTheSameBytesAsOneAlone) {
  const test::WindowGrid grid = {1024, 768, 80, 24};
  WorkerTeam team(3);
  CellPainter shared;
  CellPainter alone;
  shared.setTeam(&team);
  for (CellPainter *painter : {&shared, &alone}) {
    ASSERT_TRUE(painter->load(VN_TEST_FONT));
    painter->resize(grid.width, grid.height, 1);
  }
  test::RandomCells random(grid, 11);
  std::vector<CellPicture> cells = random.frame();
  for (int frame = 0; frame < 6; frame++) {
    for (CellPainter *painter : {&shared, &alone}) {
      painter->clear({0, 0, 0});
      for (const CellPicture &cell : cells) {
        painter->paint(cell);
      }
    }
    const std::vector<PixelBox> shared_boxes = shared.finish();
    EXPECT_EQ(shared_boxes, alone.finish()) << "frame " << frame;
    const std::size_t bytes = 4U * grid.width * grid.height;
    ASSERT_EQ(std::memcmp(shared.getPicture().getBytes(), alone.getPicture().getBytes(), bytes), 0)
        << "frame " << frame;
    const int third = grid.rows / 3;
    for (std::size_t cell = 0; cell < cells.size(); cell++) {
      const bool in_band = frame < 3 && cells[cell].row / third == frame;
      if (in_band || (frame >= 3 && cell % 97 == 0)) {
        cells[cell].color = {static_cast<std::uint8_t>(random.below(256)), 90,
                             static_cast<std::uint8_t>(frame * 40)};
      }
    }
  }
}

} // namespace
} // namespace vn
