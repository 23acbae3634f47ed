#ifndef VN_SPATIAL_INDEX_H
#define VN_SPATIAL_INDEX_H

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "vantrel/world/Box.h"
#include "vantrel/world/BucketGrid.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SlotTable.h"

namespace vn {

class Object;

/// Finds the objects near a place without looking at the others: grids of
/// square buckets, in levels of size, over the unbounded world. It mirrors the
/// scene graph's active and solid lists, and each member carries the rank of
/// its place in them, so what it finds comes back in list order.
class SpatialIndex {
public:
  /// Grows with every entry into a list, so later entries rank higher.
  using Rank = std::uint64_t;

  /// The lists the index mirrors.
  enum class List { ACTIVE, SOLID };

  /// A rectangle of cells, both far edges included, wide enough for any box.
  struct Area {
    /// The first and last columns, and the first and last rows.
    ///@{
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
    ///@}
  };

  /// Whether a search keeps a member it found in its area.
  using Filter = std::function<bool(const Object *)>;

  /// What of each member a search compares with its area: the cells that
  /// boxes overlap by, or everything its corners and edges reach.
  enum class Extent { CELLS, REACH };

  /// The cells that any geometry test of `box` placed at `position` can
  /// reach: from the corner to corner + extent, whatever the extents' signs.
  static Area areaOf(Box box, Position position = Position());

  /// The cells by which `box` overlaps other boxes: from the corner for as
  /// many cells as each extent counts, the corner alone for an extent below 1.
  static Area cellsOf(Box box);

  /// True when `area` reaches beyond FAR_LIMIT cells of the origin.
  static bool isFar(Area area);

  /// The object has entered `list` at its end, where it ranks `rank`.
  void enter(List list, Object *object, Rank rank);

  /// The object has left `list`; one in neither list is forgotten, and one
  /// never entered is ignored.
  void leave(List list, const Object *object);

  /// The object's box or position is about to become these.
  void place(const Object *object, Box box, Position position);

  /// False when `area` spans more buckets than walking every object costs.
  bool isNarrow(Area area) const;

  /// True while some member reaches beyond FAR_LIMIT cells of the origin.
  bool reachesFar() const;

  /// The members of `list` whose `extent` meets `area` and that `keep`
  /// accepts, in list order.
  ObjectList find(List list, Extent extent, Area area, const Filter &keep) const;

  /// Segment tests round and may overflow their products far from the
  /// origin; within this many cells of it they stay within a cell or two of
  /// the truth.
  static constexpr std::int64_t FAR_LIMIT = 1 << 14;

private:
  /// Buckets come in levels of sizes: a member lives in one bucket of the
  /// first level whose buckets are at least as wide and tall as its box, the
  /// one of its top-left cell. Members larger than every level live apart.
  /// Buckets of 4 cells keep a search in a packed world to a few members;
  /// smaller ones cost sparse worlds more than they save (BENCHMARKS.md).
  static constexpr int LEVELS = 9;
  static constexpr std::int64_t SMALLEST_BUCKET_SIDE = 4;
  static constexpr std::int64_t LEVEL_GROWTH = 4;

  /// Extents are counted in this many bins per level, so that a search
  /// reaches back only as far as the widest member of a level needs.
  static constexpr int EXTENT_BINS = 4;

  struct Bucket {
    int level;
    std::int64_t column;
    std::int64_t row;

    bool operator==(const Bucket &other) const;
  };

  struct Entry {
    Object *object;
    Area area;
    Bucket bucket;
    int previous;
    int next;
    bool in_list[2];
    bool reversed[2]; ///< the box's extent along x or y is negative
    Rank rank[2];
  };

  struct Level {
    BucketGrid buckets;
    int members = 0;
    std::array<std::array<int, EXTENT_BINS>, 2> extent_bins{};
  };

  static Bucket bucketOf(Area area);
  /// Counts a member in (+1) or out (-1) of its level's tallies.
  void tally(Area area, int change);

  /// The first bucket of `level` along `axis` whose members can reach `first`.
  std::int64_t firstBucketReaching(int level, int axis, std::int64_t first) const;

  int slotOf(const Object *object) const;
  int newSlot(Object *object);
  void freeSlot(int slot);
  int headOf(const Bucket &bucket) const;
  void setHeadOf(const Bucket &bucket, int slot);
  void link(int slot);
  void unlink(int slot);
  void collect(const Bucket &bucket, List list, Extent extent, Area area, const Filter &keep) const;
  static Area cellsOf(const Entry &entry);
  static void setArea(Entry &entry, Box box, Position position);

  std::vector<Entry> entries;
  std::vector<int> free_slots;
  SlotTable slots;
  std::array<Level, LEVELS> levels;
  int oversized_head = SlotTable::NO_SLOT;
  int far_count = 0;

  /// What a search found so far, ranked; kept between searches to spare allocations.
  mutable std::vector<std::pair<Rank, Object *>> found;
};

} // namespace vn

#endif
