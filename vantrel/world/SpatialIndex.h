#ifndef VN_SPATIAL_INDEX_H
#define VN_SPATIAL_INDEX_H

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "vantrel/world/Box.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SlotTable.h"

namespace vn {

class Object;

/// Finds the objects near a place without looking at the others: a hashed grid
/// of square buckets over the unbounded world. It mirrors the scene graph's
/// active and solid lists, and each member carries the rank of its place in
/// them, so what it finds comes back in list order.
class SpatialIndex {
public:
  /// Grows with every entry into a list, so later entries rank higher.
  using Rank = std::uint64_t;

  /// The lists the index mirrors.
  enum class List { ACTIVE, SOLID };

  /// A rectangle of cells, both far edges included, wide enough for any box.
  struct Area {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
  };

  using Filter = std::function<bool(const Object *)>;

  /// The cells that any geometry test of `box` placed at `position` can
  /// reach: from the corner to corner + extent, whatever the extents' signs.
  static Area areaOf(Box box, Position position = Position());

  /// True when `area` reaches beyond FAR_LIMIT cells of the origin.
  static bool isFar(Area area);

  /// The object has entered `list` at its end, where it ranks `rank`.
  void enter(List list, Object *object, Rank rank);
  void leave(List list, const Object *object);

  /// The object's box or position is about to become these.
  void place(const Object *object, Box box, Position position);

  /// False when `area` spans more buckets than walking every object costs.
  bool isNarrow(Area area) const;

  /// True while some member reaches beyond FAR_LIMIT cells of the origin.
  bool reachesFar() const;

  /// The members of `list` whose box reaches into `area` and that `keep`
  /// accepts, in list order.
  ObjectList find(List list, Area area, const Filter &keep) const;

  /// Boxes within this many cells of the origin take part in every test with
  /// exact arithmetic.
  static constexpr std::int64_t FAR_LIMIT = 1 << 14;

  /// Cells along each side of a bucket. Members no wider or taller than this
  /// live in the bucket of their top-left cell; larger ones in a bucket of
  /// their own that every search visits.
  static constexpr int BUCKET_SIDE = 16;

private:
  struct Entry {
    Object *object;
    Area area;
    std::uint64_t bucket;
    int previous;
    int next;
    bool in_list[2];
    Rank rank[2];
  };

  static std::uint64_t bucketOf(Area area);
  static std::uint64_t keyOf(const Object *object);

  /// Counts a member's extents in (+1) or out (-1) of `extent_counts`.
  void tally(Area area, int change);
  std::int64_t widestExtent(int axis) const;
  std::int64_t firstBucketReaching(std::int64_t first, int axis) const;

  int slotOf(const Object *object) const;
  int newSlot(Object *object);
  void freeSlot(int slot);
  void link(int slot);
  void unlink(int slot);
  void collect(std::uint64_t bucket, List list, Area area, const Filter &keep) const;

  std::vector<Entry> entries;
  std::vector<int> free_slots;
  SlotTable slots;
  SlotTable bucket_heads;
  int far_count = 0;

  /// How many members in ordinary buckets have each extent, along x and y:
  /// a search reaches back only as far as the widest one.
  std::array<std::array<int, BUCKET_SIDE>, 2> extent_counts{};

  /// What a search found so far, ranked; kept between searches to spare allocations.
  mutable std::vector<std::pair<Rank, Object *>> found;
};

} // namespace vn

#endif
