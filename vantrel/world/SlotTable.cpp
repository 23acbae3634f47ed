#include "vantrel/world/SlotTable.h"

namespace vn {

namespace {

// Neighbouring keys share groups of this many places.
constexpr int GROUP_BITS = 2;
constexpr std::uint64_t GROUP_MASK = (std::uint64_t{1} << GROUP_BITS) - 1;

constexpr int FIRST_INDEX_BITS = 6;

// Fibonacci hashing: the high bits of this product are well mixed.
constexpr std::uint64_t MIXER = 0x9E3779B97F4A7C15ull;

// Objects are larger than this, so their addresses differ above these bits.
constexpr int ADDRESS_SPACING_BITS = 4;

} // namespace

std::uint64_t SlotTable::keyOfAddress(const void *address) {
  return reinterpret_cast<std::uintptr_t>(address) >> ADDRESS_SPACING_BITS;
}

int SlotTable::find(std::uint64_t key) const {
  if (places.empty()) {
    return NO_SLOT;
  }
  return places[placeOf(key)].slot;
}

void SlotTable::assign(std::uint64_t key, int slot) {
  // At most half full, so that probes stay short.
  if (2 * (count + 1) > places.size()) {
    grow();
  }
  Place &place = places[placeOf(key)];
  if (place.slot == NO_SLOT) {
    count++;
  }
  place = Place{key, slot};
}

void SlotTable::erase(std::uint64_t key) {
  if (places.empty()) {
    return;
  }
  const std::size_t mask = places.size() - 1;
  std::size_t hole = placeOf(key);
  if (places[hole].slot == NO_SLOT) {
    return;
  }
  count--;
  // Later keys of the same probe run move back into the hole, so no probe
  // ever stops short of its key.
  for (std::size_t next = (hole + 1) & mask; places[next].slot != NO_SLOT;
       next = (next + 1) & mask) {
    const std::size_t wanted = home(places[next].key);
    const bool stays =
        hole <= next ? (hole < wanted && wanted <= next) : (hole < wanted || wanted <= next);
    if (!stays) {
      places[hole] = places[next];
      hole = next;
    }
  }
  places[hole].slot = NO_SLOT;
}

std::size_t SlotTable::size() const {
  return count;
}

std::size_t SlotTable::home(std::uint64_t key) const {
  const std::uint64_t group = ((key >> GROUP_BITS) * MIXER) >> (64 - (index_bits - GROUP_BITS));
  return static_cast<std::size_t>((group << GROUP_BITS) | (key & GROUP_MASK));
}

std::size_t SlotTable::placeOf(std::uint64_t key) const {
  const std::size_t mask = places.size() - 1;
  std::size_t place = home(key);
  while (places[place].slot != NO_SLOT && places[place].key != key) {
    place = (place + 1) & mask;
  }
  return place;
}

void SlotTable::grow() {
  std::vector<Place> old_places;
  old_places.swap(places);
  index_bits = old_places.empty() ? FIRST_INDEX_BITS : index_bits + 1;
  places.assign(std::size_t{1} << index_bits, Place{0, NO_SLOT});
  for (const Place &place : old_places) {
    if (place.slot != NO_SLOT) {
      places[placeOf(place.key)] = place;
    }
  }
}

} // namespace vn
