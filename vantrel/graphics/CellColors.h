#ifndef VN_CELL_COLORS_H
#define VN_CELL_COLORS_H

#include <optional>

#include "vantrel/platform/Rgb.h"

namespace vn {

/// The colours a frame gives one of its cells; either may be left to the
/// drawing: the colour the frame is drawn in, and the window's background.
struct CellColors {
  /// The character's colour, if the cell has its own.
  std::optional<Rgb> foreground;
  /// The colour behind the character, if the cell has its own.
  std::optional<Rgb> background;
};

/// Whether two cells are coloured alike.
///@{
inline bool operator==(const CellColors &left, const CellColors &right) {
  return left.foreground == right.foreground && left.background == right.background;
}

inline bool operator!=(const CellColors &left, const CellColors &right) {
  return !(left == right);
}
///@}

} // namespace vn

#endif
