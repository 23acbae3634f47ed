#include "vantrel/platform/paint/CellPainter.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {
const Rgb BLACK = {0, 0, 0};
// Square tiles of this many pixels are compared frame to frame: small enough
// that a changed cell repaints little beyond itself, large enough that a
// cell reaches only a few.
const int TILE_PIXELS = 16;
const float SMALLEST_SCALE = 1;

// A pixel number far outside any picture, kept in an int's range.
int pixelNumber(float pixel) {
  const float far = 1 << 24;
  return static_cast<int>(std::clamp(pixel, -far, far));
}

// The first pixel whose centre lies at or past `edge`.
int firstPixelFrom(float edge) {
  return pixelNumber(std::ceil(edge - 0.5F));
}

// The first pixel whose centre lies past `edge`.
int firstPixelPast(float edge) {
  return pixelNumber(std::floor(edge - 0.5F) + 1);
}

// The pixels whose centres `rect` holds, `rect` scaled by `scale`. A centre on
// a side counts as OpenGL counts it on the desktop: inside on the left and
// bottom sides, outside on the right and top ones.
PixelBox pixelsInside(const PixelRect &rect, float scale) {
  return {firstPixelFrom(rect.left * scale), firstPixelPast(rect.top * scale),
          firstPixelFrom((rect.left + rect.width) * scale),
          firstPixelPast((rect.top + rect.height) * scale)};
}

// A text origin scaled and rounded to the nearest pixel, as text is placed.
int originPixel(float origin, float scale) {
  return pixelNumber(std::floor(origin * scale + 0.5F));
}

int tilesFor(int pixels) {
  return (pixels + TILE_PIXELS - 1) / TILE_PIXELS;
}

int tileOf(int pixel) {
  return pixel / TILE_PIXELS;
}
} // namespace

bool CellPainter::PaintedCell::operator==(const PaintedCell &other) const {
  return background == other.background && background_color == other.background_color &&
         glyph == other.glyph && color == other.color &&
         (glyph == nullptr || (glyph_left == other.glyph_left && glyph_top == other.glyph_top));
}

PixelBox CellPainter::PaintedCell::reach() const {
  if (glyph == nullptr) {
    return background;
  }
  return background.bounds(
      {glyph_left, glyph_top, glyph_left + glyph->width, glyph_top + glyph->height});
}

CellPainter::CellPainter()
    : team(nullptr), scale(SMALLEST_SCALE), tile_columns(0), tile_rows(0),
      changed_since_finish(true), repaint_all(true) {
  for (Frame *frame : {&now, &shown}) {
    frame->clear_color = BLACK;
    sortIntoTiles(*frame);
  }
}

bool CellPainter::load(const std::string &font_file) {
  // The glyphs of the cells kept go with the old font.
  now.cells.clear();
  shown.cells.clear();
  repaintAll();
  return atlas.load(font_file);
}

void CellPainter::resize(int width, int height, float new_scale) {
  scale = std::max(new_scale, SMALLEST_SCALE);
  atlas.setScale(scale);
  pixels.resize(static_cast<int>(std::lround(static_cast<float>(width) * scale)),
                static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  tile_columns = tilesFor(pixels.getWidth());
  tile_rows = tilesFor(pixels.getHeight());
  for (Frame *frame : {&now, &shown}) {
    frame->clear_color = BLACK;
    frame->cells.clear();
    sortIntoTiles(*frame);
  }
  repaintAll();
}

void CellPainter::clear(Rgb color) {
  now.clear_color = color;
  now.cells.clear();
  changed_since_finish = true;
}

void CellPainter::paint(const CellPicture &cell) {
  PaintedCell painted;
  painted.background = pixelsInside(cell.background, scale);
  painted.background_color = cell.background_color;
  const GlyphImage &glyph = atlas.glyph(cell.code_point, cell.character_size);
  painted.glyph = glyph.width > 0 && glyph.height > 0 ? &glyph : nullptr;
  painted.glyph_left = originPixel(cell.origin_x, scale) + glyph.left;
  painted.glyph_top = originPixel(cell.origin_y, scale) + glyph.top;
  painted.color = cell.color;
  // What lies wholly outside the picture changes nothing.
  if (!painted.reach().intersection(pixels.getBox()).isEmpty()) {
    now.cells.push_back(painted);
    changed_since_finish = true;
  }
}

std::vector<PixelBox> CellPainter::finish(const PaintedPart &painted) {
  if (!changed_since_finish && !repaint_all) {
    return {};
  }
  changed_since_finish = false;
  sortIntoTiles(now);
  std::vector<PixelBox> changed;
  if (repaint_all || now.clear_color != shown.clear_color) {
    changed = paintEverything(painted);
  } else {
    const std::vector<bool> differs = differingTiles();
    // Cut to tiles, each cell is painted in several pieces: when most tiles
    // changed, one whole repaint costs less.
    const auto count = static_cast<std::size_t>(std::count(differs.begin(), differs.end(), true));
    changed = count > differs.size() / 2 ? paintEverything(painted)
                                         : paintChangedTiles(differs, count, painted);
  }
  repaint_all = false;
  shown = now;
  return changed;
}

void CellPainter::repaintAll() {
  repaint_all = true;
}

void CellPainter::sortIntoTiles(Frame &frame) const {
  const std::size_t tiles = static_cast<std::size_t>(tile_columns) * tile_rows;
  frame.tile_starts.assign(tiles + 1, 0);
  const PixelBox picture = pixels.getBox();
  // Counted first, then placed, each cell in the order it came.
  const auto forEachTile = [&](const PaintedCell &cell, auto visit) {
    const PixelBox reach = cell.reach().intersection(picture);
    for (int row = tileOf(reach.top); row <= tileOf(reach.bottom - 1); row++) {
      for (int column = tileOf(reach.left); column <= tileOf(reach.right - 1); column++) {
        visit(static_cast<std::size_t>(row) * tile_columns + column);
      }
    }
  };
  for (const PaintedCell &cell : frame.cells) {
    forEachTile(cell, [&](std::size_t tile) { frame.tile_starts[tile + 1]++; });
  }
  for (std::size_t tile = 0; tile < tiles; tile++) {
    frame.tile_starts[tile + 1] += frame.tile_starts[tile];
  }
  frame.tile_cells.resize(frame.tile_starts[tiles]);
  std::vector<std::uint32_t> next(frame.tile_starts.begin(), frame.tile_starts.end() - 1);
  for (std::uint32_t index = 0; index < frame.cells.size(); index++) {
    forEachTile(frame.cells[index],
                [&](std::size_t tile) { frame.tile_cells[next[tile]++] = index; });
  }
}

std::vector<bool> CellPainter::differingTiles() const {
  std::vector<bool> differs(static_cast<std::size_t>(tile_columns) * tile_rows);
  for (std::size_t tile = 0; tile < differs.size(); tile++) {
    differs[tile] = tileDiffers(tile);
  }
  return differs;
}

bool CellPainter::tileDiffers(std::size_t tile) const {
  const std::uint32_t first_now = now.tile_starts[tile];
  const std::uint32_t count = now.tile_starts[tile + 1] - first_now;
  const std::uint32_t first_shown = shown.tile_starts[tile];
  if (shown.tile_starts[tile + 1] - first_shown != count) {
    return true;
  }
  for (std::uint32_t k = 0; k < count; k++) {
    if (!(now.cells[now.tile_cells[first_now + k]] ==
          shown.cells[shown.tile_cells[first_shown + k]])) {
      return true;
    }
  }
  return false;
}

PixelBox CellPainter::tileBox(int column, int row) const {
  const PixelBox tile = {column * TILE_PIXELS, row * TILE_PIXELS, (column + 1) * TILE_PIXELS,
                         (row + 1) * TILE_PIXELS};
  return tile.intersection(pixels.getBox());
}

void CellPainter::paintCell(const PaintedCell &cell, const PixelBox &cut) {
  pixels.fillBox(cell.background.intersection(cut), cell.background_color);
  if (cell.glyph != nullptr) {
    pixels.blendGlyph(*cell.glyph, cell.glyph_left, cell.glyph_top, cell.color, cut);
  }
}

void CellPainter::setTeam(WorkerTeam *new_team) {
  team = new_team;
}

// Each band of rows is painted from the clear up with every cell cut to it,
// as the whole picture would be.
std::vector<PixelBox> CellPainter::paintEverything(const PaintedPart &painted) {
  const PixelBox picture = pixels.getBox();
  if (picture.isEmpty()) {
    return {};
  }
  const auto pixel_count = static_cast<std::size_t>(picture.right) * picture.bottom;
  shareRows(team, 0, picture.bottom, pixel_count, [&](int top, int bottom) {
    const PixelBox band = {0, top, picture.right, bottom};
    pixels.fillBox(band, now.clear_color);
    for (const PaintedCell &cell : now.cells) {
      paintCell(cell, band);
    }
    if (painted) {
      painted(band);
    }
  });
  return {picture};
}

// The tiles of a row that `holds` are given as one box from the first to the
// last, and rows of the same span as one box.
template <typename Holds>
std::vector<PixelBox> CellPainter::boxesOfTiles(Holds holds, int first_row, int end_row) const {
  std::vector<PixelBox> boxes;
  for (int row = first_row; row < end_row; row++) {
    PixelBox row_box = {0, 0, 0, 0};
    for (int column = 0; column < tile_columns; column++) {
      if (holds(static_cast<std::size_t>(row) * tile_columns + column)) {
        row_box = row_box.bounds(tileBox(column, row));
      }
    }
    if (row_box.isEmpty()) {
      continue;
    }
    if (!boxes.empty() && boxes.back().bottom == row_box.top && boxes.back().left == row_box.left &&
        boxes.back().right == row_box.right) {
      boxes.back().bottom = row_box.bottom;
    } else {
      boxes.push_back(row_box);
    }
  }
  return boxes;
}

// Each tile whose cells differ is painted afresh from the clear up, its cells
// cut to it: a pixel's colour depends only on the cells that reach it and
// their order, so the tile ends as a whole repaint would leave it.
std::vector<PixelBox> CellPainter::paintChangedTiles(const std::vector<bool> &differs,
                                                     std::size_t count,
                                                     const PaintedPart &painted) {
  const auto differing = [&differs](std::size_t tile) { return differs[tile]; };
  const std::size_t pixel_count = count * TILE_PIXELS * TILE_PIXELS;
  shareRows(team, 0, tile_rows, pixel_count, [&](int top, int bottom) {
    const auto last = static_cast<std::size_t>(bottom) * tile_columns;
    for (auto tile = static_cast<std::size_t>(top) * tile_columns; tile < last; tile++) {
      if (differs[tile]) {
        paintTile(tile);
      }
    }
    if (painted) {
      for (const PixelBox &part : boxesOfTiles(differing, top, bottom)) {
        painted(part);
      }
    }
  });
  return boxesOfTiles(differing, 0, tile_rows);
}

void CellPainter::paintTile(std::size_t tile) {
  const PixelBox box =
      tileBox(static_cast<int>(tile % tile_columns), static_cast<int>(tile / tile_columns));
  pixels.fillBox(box, now.clear_color);
  for (std::uint32_t k = now.tile_starts[tile]; k < now.tile_starts[tile + 1]; k++) {
    paintCell(now.cells[now.tile_cells[k]], box);
  }
}

std::vector<PixelBox> CellPainter::getCoveredBoxes() const {
  return boxesOfTiles(
      [this](std::size_t tile) { return shown.tile_starts[tile + 1] > shown.tile_starts[tile]; }, 0,
      tile_rows);
}

bool CellPainter::hasCharacter(std::uint32_t code_point) const {
  return atlas.hasCharacter(code_point);
}

const PixelCanvas &CellPainter::getPicture() const {
  return pixels;
}

float CellPainter::getScale() const {
  return scale;
}

} // namespace vn
