/*
 * Remembers which pixels have been drawn on since the last reset and tells how far a new box
 * overlaps them. Boxes come in as floats, are turned into whole-pixel boxes cut to the target, and
 * are filed in each square bucket they reach. A query looks only at the buckets its own box
 * reaches and merges the overlaps found there. Until the first reset the target size is zero, so
 * every box counts as off the target.
 */
#include "vantrel/platform/desktop/DrawnArea.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {
// Small enough that a box meets few others in a bucket, large enough that a
// character's box reaches only a few buckets.
const int BUCKET_SIZE = 32;

const float PIXEL_CENTRE = 0.5f;
const float ROUNDING_SLIVER = 1.0f / 64;

int bucketsFor(unsigned int pixels) {
  return (static_cast<int>(pixels) + BUCKET_SIZE - 1) / BUCKET_SIZE;
}
} // namespace

// Boxes that do not meet give crossed sides, such as left 6 and right 4, which isEmpty() reads as
// empty.
DrawnArea::PixelBox DrawnArea::PixelBox::intersection(const PixelBox &other) const {
  return PixelBox{std::max(left, other.left), std::max(top, other.top),
                  std::min(right, other.right), std::min(bottom, other.bottom)};
}

DrawnArea::PixelBox DrawnArea::PixelBox::bounds(const PixelBox &other) const {
  if (isEmpty()) {
    return other;
  }
  if (other.isEmpty()) {
    return *this;
  }
  return PixelBox{std::min(left, other.left), std::min(top, other.top),
                  std::max(right, other.right), std::max(bottom, other.bottom)};
}

void DrawnArea::reset(sf::Vector2u size) {
  if (size != target_size) {
    target_size = size;
    bucket_columns = bucketsFor(size.x);
    buckets.assign(static_cast<std::size_t>(bucket_columns * bucketsFor(size.y)), {});
    return;
  }
  // The grid still fits; clearing each bucket keeps its memory for the next boxes.
  for (std::vector<PixelBox> &bucket : buckets) {
    bucket.clear();
  }
}

DrawnArea::PixelBox DrawnArea::pixelsOf(const sf::FloatRect &box) const {
  // A pixel is drawn when its centre is inside; the sliver covers the
  // rasteriser's rounding of vertex positions, which is far finer.
  auto clampTo = [](float value, unsigned int limit) {
    // Clamped while still a float, because converting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
  };
  auto first = [&clampTo](float edge, unsigned int limit) {
    return clampTo(std::ceil(edge - PIXEL_CENTRE - ROUNDING_SLIVER), limit);
  };
  auto end = [&clampTo](float edge, unsigned int limit) {
    return clampTo(std::floor(edge - PIXEL_CENTRE + ROUNDING_SLIVER) + 1, limit);
  };
  // A side from 10.5 to 11.5 gives first 10 and end 12: both pixel centres lie on an edge, so both
  // pixels count.
  return PixelBox{first(box.left, target_size.x), first(box.top, target_size.y),
                  end(box.left + box.width, target_size.x),
                  end(box.top + box.height, target_size.y)};
}

template <typename Visit> void DrawnArea::forEachBucket(const PixelBox &box, Visit visit) const {
  // The right and bottom sides are exclusive, hence the - 1: a box ending at 32 stays in column 0.
  for (int row = box.top / BUCKET_SIZE; row <= (box.bottom - 1) / BUCKET_SIZE; row++) {
    for (int column = box.left / BUCKET_SIZE; column <= (box.right - 1) / BUCKET_SIZE; column++) {
      visit(static_cast<std::size_t>(row * bucket_columns + column));
    }
  }
}

bool DrawnArea::isOnTarget(const sf::FloatRect &box) const {
  return !pixelsOf(box).isEmpty();
}

void DrawnArea::add(const sf::FloatRect &box) {
  PixelBox pixels = pixelsOf(box);
  if (pixels.isEmpty()) {
    return;
  }
  forEachBucket(pixels, [this, &pixels](std::size_t bucket) { buckets[bucket].push_back(pixels); });
}

sf::IntRect DrawnArea::touchedBounds(const sf::FloatRect &box) const {
  PixelBox pixels = pixelsOf(box);
  PixelBox touched{0, 0, 0, 0};
  if (!pixels.isEmpty()) {
    forEachBucket(pixels, [this, &pixels, &touched](std::size_t bucket) {
      for (const PixelBox &drawn : buckets[bucket]) {
        // A box filed in several buckets is met again here, which leaves the union as it was.
        touched = touched.bounds(drawn.intersection(pixels));
      }
    });
  }
  if (touched.isEmpty()) {
    return sf::IntRect();
  }
  return sf::IntRect(touched.left, touched.top, touched.right - touched.left,
                     touched.bottom - touched.top);
}

} // namespace vn
