#ifndef VN_SPRITE_TOOL_TERMINAL_COLORS_H
#define VN_SPRITE_TOOL_TERMINAL_COLORS_H

#include <optional>
#include <string>
#include <vector>

#include "vantrel/graphics/CellColors.h"

namespace sprite_tool {

/// The colours that a terminal's escape sequences set, as text art made for
/// a terminal carries them: the SGR sequences "ESC [ ... m" with 0, 39 and
/// 49 (back to the terminal's own colours), 30-37, 40-47, 90-97 and 100-107
/// (the eight colours and their bright forms), 38;5;N and 48;5;N (the 256
/// colours of xterm), 38;2;R;G;B and 48;2;R;G;B (any colour). Bold (1) and
/// normal intensity (22) are let through: the colour codes alone choose the
/// bright forms. Colours last until they are changed, across lines too.
class TerminalColors {
public:
  /// The byte that starts every escape sequence.
  static constexpr char ESCAPE = '\x1b';

  /// An escape sequence read: its length in bytes, and why it is not
  /// understood ("is not understood: ...", "is cut off ..."), if it is not.
  struct Escape {
    std::string::size_type length;
    std::optional<std::string> problem;
  };

  /// Reads the escape sequence that starts with the ESC at `start` of
  /// `line` and applies its colours; one not understood changes none.
  Escape read(const std::string &line, std::string::size_type start);

  /// The colours characters now take; none where the terminal's own apply.
  const vn::CellColors &getColors() const;

  /// Colour `index` (0 to 255) of the palette of xterm, whose first sixteen
  /// are the eight colours and their bright forms.
  static vn::Rgb paletteColor(int index);

  /// How a message shows an escape: ESC as "\e", other control bytes as "\xNN".
  static std::string printable(const std::string &escape);

private:
  /// Applies "N;N;..." of "ESC [ N;N;... m", or says why it cannot.
  std::optional<std::string> applyParameters(const std::string &parameters);

  vn::CellColors colors;
};

} // namespace sprite_tool

#endif
