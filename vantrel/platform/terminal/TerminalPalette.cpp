/*
 * Finds the terminal palette colour nearest to an RGB colour and writes it as SGR parameters.
 * appendColorParameters() writes true colour directly and otherwise asks nearestPaletteIndex(),
 * which searches the cube and greys or a prefix of the basic colours, depending on the depth.
 * Nearness is the squared distance between RGB triples, measured against the same constant tables
 * from which xtermPaletteColor() answers.
 */
#include "vantrel/platform/terminal/TerminalPalette.h"

namespace vn {

namespace {

// The order is the palette's index: the eight colours first, then their bright forms in the same
// order. The search for 8 colours and the SGR numbers rely on it.
const Rgb BASIC_COLORS[] = {
    {0, 0, 0},     {205, 0, 0},     {0, 205, 0},     {205, 205, 0},   {0, 0, 238}, {205, 0, 205},
    {0, 205, 205}, {229, 229, 229}, {127, 127, 127}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {92, 92, 255}, {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
const int BASIC_COUNT = 16;
const int EIGHT = 8;
const int CUBE_START = 16;
const int CUBE_SIDE = 6;
const int CUBE_LEVELS[CUBE_SIDE] = {0, 95, 135, 175, 215, 255};
// 16 + 6 * 6 * 6 = 232, and the 24 greys end at 255.
const int GREYS_START = CUBE_START + CUBE_SIDE * CUBE_SIDE * CUBE_SIDE;
const int GREY_COUNT = 24;
const int FIRST_GREY = 8;
const int GREY_STEP = 10;

int squared(int value) {
  return value * value;
}

// No root is taken, as squares compare in the same order. The largest value, 3 * 255 * 255 =
// 195075, fits an int.
int distance(Rgb left, Rgb right) {
  return squared(left.red - right.red) + squared(left.green - right.green) +
         squared(left.blue - right.blue);
}

/// The cube level nearest to `channel`: levels are apart by 95, then by 40.
int nearestCubeLevel(int channel) {
  int best = 0;
  for (int level = 1; level < CUBE_SIDE; level++) {
    // On a tie the lower level stays: 115 is 20 away from both 95 and 135, and gives 95.
    if (squared(channel - CUBE_LEVELS[level]) < squared(channel - CUBE_LEVELS[best])) {
      best = level;
    }
  }
  return best;
}

/// The nearest of the cube is the nearest level of each channel; the
/// nearest grey the one nearest to the channels' mean.
int nearestOf256(Rgb color) {
  // The channels are digits in base 6, red the highest: (255, 95, 0) has levels 5, 1 and 0, so 16
  // + 180 + 6 + 0 = 202.
  const int cube = CUBE_START + nearestCubeLevel(color.red) * CUBE_SIDE * CUBE_SIDE +
                   nearestCubeLevel(color.green) * CUBE_SIDE + nearestCubeLevel(color.blue);
  const int mean = (color.red + color.green + color.blue) / 3;
  // Half a step is added to round to the nearest grey: a mean of 128 gives 125 / 10 = 12, the grey
  // 8 + 120 = 128. A mean of 255 gives 25, brought back to 23.
  int grey = (mean - FIRST_GREY + GREY_STEP / 2) / GREY_STEP;
  grey = grey < 0 ? 0 : grey >= GREY_COUNT ? GREY_COUNT - 1 : grey;
  int best = cube;
  // The mean is rounded down: the grey above it may be as near.
  for (int candidate = grey - 1; candidate <= grey + 1; candidate++) {
    // A grey must be strictly nearer to replace the cube's colour: (95, 95, 95) is in the cube and
    // stays 59, while (128, 128, 128) moves from 102 to the grey 244.
    if (candidate >= 0 && candidate < GREY_COUNT &&
        distance(color, xtermPaletteColor(GREYS_START + candidate)) <
            distance(color, xtermPaletteColor(best))) {
      best = GREYS_START + candidate;
    }
  }
  return best;
}

// `count` takes a prefix of the table: (250, 0, 0) gives 9, bright red, among 16 but 1 among 8.
// Ties keep the lower index.
int nearestOfFirst(Rgb color, int count) {
  int best = 0;
  for (int index = 1; index < count; index++) {
    if (distance(color, BASIC_COLORS[index]) < distance(color, BASIC_COLORS[best])) {
      best = index;
    }
  }
  return best;
}

void appendNumber(std::string &out, int number) {
  out += std::to_string(number);
}

} // namespace

// An index out of range is brought to the nearest end: below 0 gives colour 0, above 255 the last
// grey, 238.
Rgb xtermPaletteColor(int index) {
  if (index < CUBE_START) {
    return BASIC_COLORS[index < 0 ? 0 : index];
  }
  if (index < GREYS_START) {
    const int cube = index - CUBE_START;
    return {static_cast<std::uint8_t>(CUBE_LEVELS[cube / (CUBE_SIDE * CUBE_SIDE)]),
            static_cast<std::uint8_t>(CUBE_LEVELS[cube / CUBE_SIDE % CUBE_SIDE]),
            static_cast<std::uint8_t>(CUBE_LEVELS[cube % CUBE_SIDE])};
  }
  const int step = index - GREYS_START < GREY_COUNT ? index - GREYS_START : GREY_COUNT - 1;
  const auto grey = static_cast<std::uint8_t>(FIRST_GREY + GREY_STEP * step);
  return {grey, grey, grey};
}

int nearestPaletteIndex(Rgb color, ColorDepth depth) {
  switch (depth) {
  case ColorDepth::TRUE_COLOR:
    return -1;
  case ColorDepth::PALETTE_256:
    return nearestOf256(color);
  case ColorDepth::PALETTE_16:
    return nearestOfFirst(color, BASIC_COUNT);
  case ColorDepth::PALETTE_8:
    return nearestOfFirst(color, EIGHT);
  }
  return -1;
}

// Only the parameters are appended; the caller writes the escape sequence around them and any
// separator between two sets.
void appendColorParameters(std::string &out, Rgb color, bool foreground, ColorDepth depth) {
  // SGR: 30-37 and 40-47 the eight, 90-97 and 100-107 their bright forms,
  // 38 and 48 with 5;N for the palette or 2;R;G;B for any colour.
  const int EIGHT_FOREGROUND = 30;
  const int EIGHT_BACKGROUND = 40;
  const int BRIGHT_FOREGROUND = 90;
  const int BRIGHT_BACKGROUND = 100;
  // Handled first, as nearestPaletteIndex() answers -1 for this depth, which is no parameter.
  if (depth == ColorDepth::TRUE_COLOR) {
    out += foreground ? "38;2;" : "48;2;";
    appendNumber(out, color.red);
    out += ';';
    appendNumber(out, color.green);
    out += ';';
    appendNumber(out, color.blue);
    return;
  }
  const int index = nearestPaletteIndex(color, depth);
  if (depth == ColorDepth::PALETTE_256) {
    out += foreground ? "38;5;" : "48;5;";
    appendNumber(out, index);
  } else if (index < EIGHT) {
    appendNumber(out, (foreground ? EIGHT_FOREGROUND : EIGHT_BACKGROUND) + index);
  } else {
    // The bright forms count from 0 again: index 9 gives 90 + 9 - 8 = 91 as the foreground and 101
    // as the background.
    appendNumber(out, (foreground ? BRIGHT_FOREGROUND : BRIGHT_BACKGROUND) + index - EIGHT);
  }
}

} // namespace vn
