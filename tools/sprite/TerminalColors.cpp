/*
 * Reads terminal colour sequences out of a line and keeps track of the colours they leave in
 * force. The reader first finds where a sequence ends, then splits its parameters into numbers and
 * applies them from left to right. The colours carry over from one call to the next, so sequences
 * have to be read in the order they occur in the text. A sequence that is refused leaves the
 * colours as they were and comes back with its length and a reason.
 */
#include "TerminalColors.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "vantrel/platform/terminal/TerminalPalette.h"

namespace sprite_tool {

namespace {

const char CONTROL_SEQUENCE_START = '[';
const char COLOR_SEQUENCE_END = 'm';
const char PARAMETER_SEPARATOR = ';';
const std::string ESCAPE_SHOWN = "\\e";
const std::string NOT_UNDERSTOOD = "is not understood: ";
const std::string CUT_OFF = "is cut off by the end of the line";
const std::string NOT_A_COLOR_SEQUENCE = NOT_UNDERSTOOD + "only colour sequences ('\\e[...m') are";

// A control sequence: parameter bytes, then intermediate bytes, then one final byte.
struct ByteRange {
  // Both ends are part of the range. The comparison is made on unsigned values, so bytes above
  // 0x7f do not turn negative where char is signed.
  unsigned char first;
  unsigned char last;
  bool holds(char byte) const {
    const auto value = static_cast<unsigned char>(byte);
    return value >= first && value <= last;
  }
};
const ByteRange PARAMETER_BYTES = {0x30, 0x3f};
const ByteRange INTERMEDIATE_BYTES = {0x20, 0x2f};
const ByteRange FINAL_BYTES = {0x40, 0x7e};
const ByteRange CONTROL_BYTES = {0x00, 0x1f};
const ByteRange DIGITS = {'0', '9'};

const int RESET = 0;
const int BOLD = 1;
const int NORMAL_INTENSITY = 22;
const int BASIC_COLORS = 8;
// Added to a layer's first code: 38 and 48 announce a colour, 39 and 49 drop it.
const int EXTENDED_OFFSET = 8;
const int DEFAULT_OFFSET = 9;
const int PALETTE_FORM = 5;
const int RGB_FORM = 2;
const int RGB_CHANNELS = 3;
const int LARGEST_CHANNEL = 255;
// Holding numbers at this limit also keeps the next multiplication by ten well inside an int.
const int LARGEST_CODE = 9999; ///< larger numbers are read as this, which means nothing

/// Foreground or background, and the codes that set it.
struct Layer {
  int first_code;
  int first_bright_code;
  // A pointer to member, so that one loop can set either the foreground or the background.
  std::optional<vn::Rgb> vn::CellColors::*color;
};
const Layer LAYERS[] = {{30, 90, &vn::CellColors::foreground},
                        {40, 100, &vn::CellColors::background}};

const int PALETTE_SIZE = 256;

bool inRange(int value, int first, int count) {
  return value >= first && value < first + count;
}

/// The numbers of "N;N;...", an empty one 0; nothing when a part is not a number.
std::optional<std::vector<int>> codesOf(const std::string &parameters) {
  // Starting with a single 0 makes empty parameters mean a reset, and "1;;31" becomes 1, 0, 31.
  std::vector<int> codes(1, 0);
  for (char c : parameters) {
    if (c == PARAMETER_SEPARATOR) {
      codes.push_back(0);
    } else if (DIGITS.holds(c)) {
      codes.back() = std::min(codes.back() * 10 + (c - '0'), LARGEST_CODE);
    } else {
      return std::nullopt;
    }
  }
  return codes;
}

/// Reads the colour after 38 or 48 at `codes[index]`, moving `index` to its last number.
std::optional<vn::Rgb> extendedColor(const std::vector<int> &codes, std::size_t &index) {
  // How many numbers follow the 38 or 48. It is compared before each lookup, so a list that ends
  // early is refused and not read past its end.
  const std::size_t left = codes.size() - index - 1;
  // For 38;5;208 at index 0, two numbers are left and the index moves to 2, so the caller's own
  // increment lands on the next code.
  if (left >= 2 && codes[index + 1] == PALETTE_FORM && codes[index + 2] < PALETTE_SIZE) {
    index += 2;
    return TerminalColors::paletteColor(codes[index]);
  }
  if (left < 1 + RGB_CHANNELS || codes[index + 1] != RGB_FORM) {
    return std::nullopt;
  }
  // All three channels are checked before the narrowing casts below, which would otherwise wrap
  // 256 to 0.
  for (int channel = 1; channel <= RGB_CHANNELS; channel++) {
    if (codes[index + 1 + channel] > LARGEST_CHANNEL) {
      return std::nullopt;
    }
  }
  const vn::Rgb rgb{static_cast<std::uint8_t>(codes[index + 2]),
                    static_cast<std::uint8_t>(codes[index + 3]),
                    static_cast<std::uint8_t>(codes[index + 4])};
  // For 38;2;255;128;0 at index 0, the channels sit at 2 to 4 and the index ends on 4.
  index += 1 + RGB_CHANNELS;
  return rgb;
}

/// Applies the colour code at `codes[index]` (with what follows 38 or 48),
/// or says why it cannot.
std::optional<std::string> applyColorCode(const std::vector<int> &codes, std::size_t &index,
                                          vn::CellColors &colors) {
  const int code = codes[index];
  for (const Layer &layer : LAYERS) {
    std::optional<vn::Rgb> &color = colors.*layer.color;
    if (inRange(code, layer.first_code, BASIC_COLORS)) {
      color = TerminalColors::paletteColor(code - layer.first_code);
    } else if (inRange(code, layer.first_bright_code, BASIC_COLORS)) {
      // The bright colours follow the eight basic ones in the palette: 34 gives entry 4, 94 gives
      // 8 + 94 - 90 = 12.
      color = TerminalColors::paletteColor(BASIC_COLORS + code - layer.first_bright_code);
    } else if (code == layer.first_code + DEFAULT_OFFSET) {
      color.reset();
    } else if (code == layer.first_code + EXTENDED_OFFSET) {
      // A failure empties this colour, which does no harm because the caller then drops the copy
      // it passed in.
      color = extendedColor(codes, index);
      if (!color) {
        return std::to_string(code) + " takes 5;N or 2;R;G;B, each from 0 to 255";
      }
    } else {
      // The code does not belong to this layer, so the next one is tried; only when both pass is
      // it reported below.
      continue;
    }
    return std::nullopt;
  }
  return std::to_string(code) + " sets no colour";
}

} // namespace

// `start` is the index of the escape byte, and the returned length counts from it. For a sequence
// with parameters 31 that is 5: the escape, the bracket, two digits and the final m.
TerminalColors::Escape TerminalColors::read(const std::string &line, std::string::size_type start) {
  std::string::size_type end = start + 1;
  if (end == line.size()) {
    return {end - start, CUT_OFF};
  }
  if (line[end] != CONTROL_SEQUENCE_START) {
    return {end + 1 - start, NOT_A_COLOR_SEQUENCE};
  }
  const std::string::size_type parameters_start = ++end;
  while (end < line.size() && PARAMETER_BYTES.holds(line[end])) {
    end++;
  }
  const std::string parameters = line.substr(parameters_start, end - parameters_start);
  while (end < line.size() && INTERMEDIATE_BYTES.holds(line[end])) {
    end++;
  }
  // A byte that cannot end a sequence is left out of the length.
  if (end == line.size() || !FINAL_BYTES.holds(line[end])) {
    return {end - start, CUT_OFF};
  }
  // The second test finds intermediate bytes: if there were any, `end` has moved past the
  // parameters, and the sequence is refused even though it ends in m.
  if (line[end] != COLOR_SEQUENCE_END || end != parameters_start + parameters.size()) {
    return {end + 1 - start, NOT_A_COLOR_SEQUENCE};
  }
  return {end + 1 - start, applyParameters(parameters)};
}

std::optional<std::string> TerminalColors::applyParameters(const std::string &parameters) {
  const std::optional<std::vector<int>> codes = codesOf(parameters);
  if (!codes) {
    return NOT_UNDERSTOOD + "its parameters are not numbers separated by ';'";
  }
  // The codes work on a copy that is stored only after the last one succeeds, so 31;38;5 does not
  // leave the text half changed to red.
  vn::CellColors next = colors;
  for (std::size_t index = 0; index < codes->size(); index++) {
    const int code = (*codes)[index];
    if (code == RESET) {
      // Clears what earlier codes in the same sequence set as well: 31;0;44 leaves only a
      // background.
      next = vn::CellColors{};
    } else if (code == BOLD || code == NORMAL_INTENSITY) {
      // Accepted without effect, so that 1;31 still sets its colour.
      continue;
    } else if (std::optional<std::string> why = applyColorCode(*codes, index, next)) {
      return NOT_UNDERSTOOD + *why;
    }
  }
  colors = next;
  return std::nullopt;
}

const vn::CellColors &TerminalColors::getColors() const {
  return colors;
}

vn::Rgb TerminalColors::paletteColor(int index) {
  return vn::xtermPaletteColor(index);
}

std::string TerminalColors::printable(const std::string &escape) {
  std::string shown;
  for (char c : escape) {
    // Tested before the control bytes, whose range includes the escape byte.
    if (c == ESCAPE) {
      shown += ESCAPE_SHOWN;
    } else if (CONTROL_BYTES.holds(c)) {
      // Sized by a sample of the output, four characters and the terminating null; byte 7 is shown
      // as \x07.
      char hex[sizeof "\\xff"];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
      shown += hex;
    } else {
      shown += c;
    }
  }
  return shown;
}

} // namespace sprite_tool
