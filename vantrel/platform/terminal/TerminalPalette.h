#ifndef VN_TERMINAL_PALETTE_H
#define VN_TERMINAL_PALETTE_H

#include <string>

#include "vantrel/platform/Rgb.h"

namespace vn {

/// The colours a terminal can show.
enum class ColorDepth {
  TRUE_COLOR,  ///< any RGB colour (COLORTERM says "truecolor" or "24bit")
  PALETTE_256, ///< xterm's 256 colours
  PALETTE_16,  ///< the eight colours and their bright forms
  PALETTE_8,   ///< the eight colours
};

/// Colour `index` (0 to 255) of xterm's palette: the eight colours, their
/// bright forms, a 6 x 6 x 6 cube and 24 greys.
Rgb xtermPaletteColor(int index);

/// The palette index nearest to `color` (by the distance between RGB
/// triples) among the colours `depth` offers: the cube and the greys of the
/// 256 (the first sixteen are left out, as terminal themes repaint them),
/// or the first 16 or 8. -1 for TRUE_COLOR.
int nearestPaletteIndex(Rgb color, ColorDepth depth);

/// Appends the SGR parameters ("38;2;R;G;B", "38;5;N", "31", ...) that set
/// `color` as the foreground or the background at `depth`.
void appendColorParameters(std::string &out, Rgb color, bool foreground, ColorDepth depth);

} // namespace vn

#endif
