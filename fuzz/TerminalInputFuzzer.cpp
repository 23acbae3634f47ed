// The terminal back-end's readers of hostile bytes: the parser of what a
// terminal sends (keys, mouse, answers), and the colour downgrade. An input is
// a cut point, then the bytes a terminal sends, read in two parts there.
// Checked: the same inputs whatever the cut, nothing lost after any bytes
// (a key typed after them is read), and the nearest palette colour as near
// as trying the whole palette.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "vantrel/platform/terminal/KeyParser.h"
#include "vantrel/platform/terminal/TerminalPalette.h"

namespace {

using vn::TerminalInput;

bool same(const std::vector<TerminalInput> &left, const std::vector<TerminalInput> &right) {
  if (left.size() != right.size()) {
    return false;
  }
  for (std::size_t index = 0; index < left.size(); index++) {
    const TerminalInput &one = left[index];
    const TerminalInput &other = right[index];
    if (one.type != other.type || one.key != other.key || one.modifiers != other.modifiers ||
        one.character != other.character || one.button != other.button ||
        one.column != other.column || one.row != other.row || one.sequence != other.sequence) {
      return false;
    }
  }
  return true;
}

std::vector<TerminalInput> parse(const std::string &bytes, std::size_t cut, bool reported) {
  vn::KeyParser parser;
  parser.setEventTypesReported(reported);
  std::vector<TerminalInput> inputs;
  parser.feed(bytes.data(), cut, inputs);
  parser.feed(bytes.data() + cut, bytes.size() - cut, inputs);
  parser.finishPending(inputs);
  // Whatever came before, a key typed afterwards is read as that key.
  parser.feed("z", 1, inputs);
  if (inputs.size() < 2 || inputs[inputs.size() - 2].key != vn::KeyCode::Z ||
      inputs.back().type != TerminalInput::TEXT || inputs.back().character != U'z') {
    std::abort();
  }
  return inputs;
}

int distance(vn::Rgb left, vn::Rgb right) {
  const int red = left.red - right.red;
  const int green = left.green - right.green;
  const int blue = left.blue - right.blue;
  return red * red + green * green + blue * blue;
}

void checkNearest(vn::Rgb color, vn::ColorDepth depth, int first, int end) {
  int best = distance(color, vn::xtermPaletteColor(first));
  for (int index = first + 1; index < end; index++) {
    const int candidate = distance(color, vn::xtermPaletteColor(index));
    best = candidate < best ? candidate : best;
  }
  const int index = vn::nearestPaletteIndex(color, depth);
  if (index < first || index >= end || distance(color, vn::xtermPaletteColor(index)) != best) {
    std::abort();
  }
  std::string parameters;
  vn::appendColorParameters(parameters, color, true, depth);
  if (parameters.empty()) {
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) {
    return 0;
  }
  const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
  const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
  for (const bool reported : {false, true}) {
    if (!same(parse(bytes, bytes.size(), reported), parse(bytes, cut, reported))) {
      std::abort();
    }
  }
  if (size >= 3) {
    const vn::Rgb color = {data[0], data[1], data[2]};
    checkNearest(color, vn::ColorDepth::PALETTE_256, 16, 256);
    checkNearest(color, vn::ColorDepth::PALETTE_16, 0, 16);
    checkNearest(color, vn::ColorDepth::PALETTE_8, 0, 8);
  }
  return 0;
}
