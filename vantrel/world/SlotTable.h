#ifndef VN_SLOT_TABLE_H
#define VN_SLOT_TABLE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vn {

/// A hash table from 64-bit keys to slot numbers, kept in one flat array so
/// that a look-up usually reads a single cache line. Keys that differ only in
/// their two lowest bits land on neighbouring places, so a search of
/// neighbouring keys reads few lines.
class SlotTable {
public:
  /// What a key with nothing stored under it finds.
  static constexpr int NO_SLOT = -1;

  /// The key of an object's address: objects are larger than 16 bytes, so
  /// their addresses differ above the lowest bits.
  static std::uint64_t keyOfAddress(const void *address);

  /// The slot stored under `key`, or NO_SLOT.
  int find(std::uint64_t key) const;

  /// Stores `slot` under `key`, replacing what was there.
  void assign(std::uint64_t key, int slot);

  /// Forgets `key`; nothing happens when it is not stored.
  void erase(std::uint64_t key);

  /// How many keys are stored.
  std::size_t size() const;

  /// Calls `visit(key, slot)` for every key stored.
  template <class Visit> void forEach(Visit visit) const {
    for (const Place &place : places) {
      if (place.slot != NO_SLOT) {
        visit(place.key, place.slot);
      }
    }
  }

private:
  struct Place {
    std::uint64_t key;
    int slot;
  };

  std::size_t home(std::uint64_t key) const;
  std::size_t placeOf(std::uint64_t key) const;
  void grow();

  std::vector<Place> places;
  std::size_t count = 0;
  int index_bits = 0;
};

} // namespace vn

#endif
