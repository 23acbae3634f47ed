#ifndef VN_CHARACTER_CHECKS_H
#define VN_CHARACTER_CHECKS_H

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vn {

class CellSurface;

/// Whether each character beyond ASCII can be drawn in one cell with the
/// window's font, asked of the surface once per character: the log then names
/// each character the font lacks, or that is too wide for a cell, only once.
/// ASCII is always drawn, as the font draws it.
class CharacterChecks {
public:
  /// What becomes of a character.
  enum Verdict : std::uint8_t {
    DRAWN,    ///< the font has it
    REPLACED, ///< the font lacks it: the replacement character is drawn
    REFUSED,  ///< it is two cells wide: nothing is drawn
  };

  /// The verdict on `code_point` for the font of `surface`, logged the first
  /// time it is not DRAWN.
  Verdict check(char32_t code_point, const CellSurface &surface);

  /// Forgets every verdict: the next surface may have another font.
  void forget();

private:
  Verdict decide(char32_t code_point, const CellSurface &surface) const;

  /// Verdicts + 1 of the characters below U+10000, 0 for none yet; those
  /// beyond in a map, as they are rare.
  std::vector<std::uint8_t> basic_plane;
  std::unordered_map<char32_t, Verdict> beyond_basic_plane;
};

} // namespace vn

#endif
