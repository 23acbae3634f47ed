#ifndef VN_DRAWN_AREA_H
#define VN_DRAWN_AREA_H

#include <vector>

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace vn {

/// The part of a target that has been drawn on since it was cleared, kept as
/// the pixel boxes of what was drawn: the pixels whose centres a box holds,
/// with a margin for rounding, so a pixel outside every box is certain to be
/// untouched.
class DrawnArea {
public:
  /// Nothing drawn yet on a target of `size` pixels.
  void reset(sf::Vector2u size);

  /// Whether any pixel of the target lies in `box`.
  bool isOnTarget(const sf::FloatRect &box) const;

  /// Something was drawn within `box`, in pixels; the part off the target is
  /// not kept.
  void add(const sf::FloatRect &box);

  /// The smallest box of whole pixels holding every pixel that `box` shares
  /// with anything added since the reset; empty when it shares none.
  sf::IntRect touchedBounds(const sf::FloatRect &box) const;

private:
  /// Whole pixels from left to right - 1 and top to bottom - 1.
  struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    bool isEmpty() const { return left >= right || top >= bottom; }
    PixelBox intersection(const PixelBox &other) const;
    /// The smallest box holding both; either may be empty.
    PixelBox bounds(const PixelBox &other) const;
  };

  /// The pixels `box` may draw, cut to the target.
  PixelBox pixelsOf(const sf::FloatRect &box) const;

  /// Calls `visit(bucket)` for every bucket the (non-empty) box reaches.
  template <typename Visit> void forEachBucket(const PixelBox &box, Visit visit) const;

  sf::Vector2u target_size;
  int bucket_columns = 0;
  /// The boxes reaching each square of BUCKET_SIZE pixels, row by row.
  std::vector<std::vector<PixelBox>> buckets;
};

} // namespace vn

#endif
