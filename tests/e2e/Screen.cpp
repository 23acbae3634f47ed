#include "e2e/Screen.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace vn::e2e {

namespace {

/// A channel this close to 0 or 255 counts as off or on.
const int CHANNEL_TOLERANCE = 60;
const int FULL_CHANNEL = 255;
/// Pixels of one colour a cell needs, so that a stray pixel of a neighbour's
/// glyph does not count.
const int MIN_PIXELS_PER_CELL = 3;
const int COLOR_COUNT = WHITE + 1;
const int RGB_CHANNELS = 3;
const int RGBA_CHANNELS = 4;

const char *const COLOR_NAMES[] = {"black", "red",     "green", "yellow",
                                   "blue",  "magenta", "cyan",  "white"};

/// Indexed by red, green and blue as bits 2, 1 and 0.
const Color COLOR_BY_CHANNELS[] = {BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, WHITE};

bool isOff(sf::Uint8 value) {
  return value <= CHANNEL_TOLERANCE;
}

bool isOn(sf::Uint8 value) {
  return value >= FULL_CHANNEL - CHANNEL_TOLERANCE;
}

/// The engine draws its colours at full strength: each channel is on or off.
/// Blends (antialiased edges) match no colour.
std::optional<Color> classify(const sf::Uint8 *rgba) {
  int bits = 0;
  for (int channel = 0; channel < RGB_CHANNELS; channel++) {
    if (!isOn(rgba[channel]) && !isOff(rgba[channel])) {
      return std::nullopt;
    }
    bits = bits * 2 + (isOn(rgba[channel]) ? 1 : 0);
  }
  return COLOR_BY_CHANNELS[bits];
}

std::uint8_t bit(Color color) {
  return static_cast<std::uint8_t>(1 << color);
}

} // namespace

const CellArea Screen::WHOLE = {0, 0, COLUMNS - 1, ROWS - 1};

Screen::Screen(const sf::Image &picture) : picture(picture) {
  const sf::Vector2u size = picture.getSize();
  if (size.x == 0 || size.y == 0) {
    return;
  }
  // Pixels of each colour in each cell, counted in one pass over the picture.
  std::vector<std::array<int, COLOR_COUNT>> pixels(COLUMNS * ROWS);
  std::vector<int> column_of(size.x);
  for (unsigned int x = 0; x < size.x; x++) {
    column_of[x] = static_cast<int>(x * COLUMNS / size.x);
  }
  const sf::Uint8 *rgba = picture.getPixelsPtr();
  for (unsigned int y = 0; y < size.y; y++) {
    const int row = static_cast<int>(y * ROWS / size.y);
    for (unsigned int x = 0; x < size.x; x++, rgba += RGBA_CHANNELS) {
      // Most of the window is the black background: pass over it quickly.
      if (isOff(rgba[0]) && isOff(rgba[1]) && isOff(rgba[2])) {
        continue;
      }
      if (const std::optional<Color> color = classify(rgba)) {
        pixels[row * COLUMNS + column_of[x]][*color]++;
      }
    }
  }
  cell_colors.assign(COLUMNS * ROWS, 0);
  for (size_t cell = 0; cell < pixels.size(); cell++) {
    for (int color = RED; color < COLOR_COUNT; color++) {
      if (pixels[cell][color] >= MIN_PIXELS_PER_CELL) {
        cell_colors[cell] |= bit(static_cast<Color>(color));
      }
    }
  }
}

bool Screen::isEmpty() const {
  return cell_colors.empty();
}

std::uint8_t Screen::colorsAt(int column, int row) const {
  return cell_colors[row * COLUMNS + column];
}

bool Screen::shows(Color color, CellArea area) const {
  if (isEmpty()) {
    return false;
  }
  for (int row = std::max(area.top, 0); row <= std::min(area.bottom, ROWS - 1); row++) {
    for (int column = std::max(area.left, 0); column <= std::min(area.right, COLUMNS - 1);
         column++) {
      if (colorsAt(column, row) & bit(color)) {
        return true;
      }
    }
  }
  return false;
}

std::optional<CellArea> Screen::areaOf(Color color) const {
  std::optional<CellArea> area;
  for (int row = 0; !isEmpty() && row < ROWS; row++) {
    for (int column = 0; column < COLUMNS; column++) {
      if (!(colorsAt(column, row) & bit(color))) {
        continue;
      }
      if (!area) {
        area = CellArea{column, row, column, row};
      }
      area->left = std::min(area->left, column);
      area->right = std::max(area->right, column);
      area->bottom = row;
    }
  }
  return area;
}

const sf::Image &Screen::getPicture() const {
  return picture;
}

std::string Screen::describe() const {
  if (isEmpty()) {
    return "no picture of the window";
  }
  std::ostringstream text;
  text << "colours shown (columns x rows):";
  for (int color = RED; color < COLOR_COUNT; color++) {
    if (const std::optional<CellArea> area = areaOf(static_cast<Color>(color))) {
      text << " " << COLOR_NAMES[color] << " " << area->left << ".." << area->right << " x "
           << area->top << ".." << area->bottom << ";";
    }
  }
  return text.str();
}

} // namespace vn::e2e
