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

PixelBox CellPainter::PaintedCell::reach() const {
  if (glyph == nullptr) {
    return background;
  }
  return background.bounds(
      {glyph_left, glyph_top, glyph_left + glyph->width, glyph_top + glyph->height});
}

bool CellPainter::PaintedCell::operator==(const PaintedCell &other) const {
  return background == other.background && background_color == other.background_color &&
         glyph == other.glyph && color == other.color &&
         (glyph == nullptr || (glyph_left == other.glyph_left && glyph_top == other.glyph_top));
}

CellPainter::CellPainter()
    : team(nullptr), scale(SMALLEST_SCALE), tile_columns(0), tile_rows(0), now_is_behind(false),
      changed_since_finish(true), repaint_all(true) {
  for (Frame *frame : {&now, &shown}) {
    frame->clear_color = BLACK;
    sortIntoTiles(*frame);
  }
}

bool CellPainter::load(const std::string &font_file) {
  // The glyphs of the cells kept go with the old font.
  for (Frame *frame : {&now, &shown}) {
    frame->cells.clear();
    sortIntoTiles(*frame);
  }
  now_is_behind = false;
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
  now_is_behind = false;
  repaintAll();
}

void CellPainter::clear(Rgb color) {
  now.clear_color = color;
  now.cells.clear();
  now.sorted = false;
  now_is_behind = false;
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
  if (painted.reach().intersection(pixels.getBox()).isEmpty()) {
    return;
  }
  catchUp();
  now.cells.push_back(painted);
  now.sorted = false;
  changed_since_finish = true;
}

std::vector<PixelBox> CellPainter::finish(const PaintedPart &painted) {
  if (!changed_since_finish && !repaint_all) {
    return {};
  }
  changed_since_finish = false;
  catchUp();
  const bool everything = repaint_all || now.clear_color != shown.clear_color;
  std::vector<PixelBox> changed = everything ? paintEverything(painted) : paintWhatChanged(painted);
  repaint_all = false;
  keepAsShown();
  return changed;
}

// Cut to tiles, each cell is painted in several pieces: when most cells or
// most tiles changed, one whole repaint costs less.
std::vector<PixelBox> CellPainter::paintWhatChanged(const PaintedPart &painted) {
  if (countDifferingCells() > now.cells.size() / 2) {
    return paintEverything(painted);
  }
  const std::vector<std::uint8_t> differs = differingTiles();
  const auto count = static_cast<std::size_t>(std::count(differs.begin(), differs.end(), 1));
  if (count > differs.size() / 2) {
    return paintEverything(painted);
  }
  makeSorted(now);
  return paintChangedTiles(differs, count, painted);
}

void CellPainter::catchUp() {
  if (now_is_behind) {
    now = shown;
    now_is_behind = false;
  }
}

// The frame shown becomes the older one, left to be cleared for the next:
// swapped, no cell is copied.
void CellPainter::keepAsShown() {
  std::swap(now, shown);
  now_is_behind = true;
}

void CellPainter::repaintAll() {
  repaint_all = true;
}

template <typename Visit>
void CellPainter::forEachTileReached(const PixelBox &reach, Visit visit) const {
  const PixelBox inside = reach.intersection(pixels.getBox());
  for (int row = tileOf(inside.top); row <= tileOf(inside.bottom - 1); row++) {
    for (int column = tileOf(inside.left); column <= tileOf(inside.right - 1); column++) {
      visit(static_cast<std::size_t>(row) * tile_columns + column);
    }
  }
}

void CellPainter::makeSorted(Frame &frame) const {
  if (!frame.sorted) {
    sortIntoTiles(frame);
  }
}

void CellPainter::sortIntoTiles(Frame &frame) const {
  const std::size_t tiles = static_cast<std::size_t>(tile_columns) * tile_rows;
  frame.tile_starts.assign(tiles + 1, 0);
  // Counted first, then placed, each cell in the order it came.
  for (const PaintedCell &cell : frame.cells) {
    forEachTileReached(cell.reach(), [&](std::size_t tile) { frame.tile_starts[tile + 1]++; });
  }
  for (std::size_t tile = 0; tile < tiles; tile++) {
    frame.tile_starts[tile + 1] += frame.tile_starts[tile];
  }
  frame.tile_cells.resize(frame.tile_starts[tiles]);
  std::vector<std::uint32_t> next(frame.tile_starts.begin(), frame.tile_starts.end() - 1);
  for (std::uint32_t index = 0; index < frame.cells.size(); index++) {
    forEachTileReached(frame.cells[index].reach(),
                       [&](std::size_t tile) { frame.tile_cells[next[tile]++] = index; });
  }
  frame.sorted = true;
}

std::size_t CellPainter::countDifferingCells() const {
  if (now.cells.size() != shown.cells.size()) {
    return 0;
  }
  std::size_t count = 0;
  for (std::size_t index = 0; index < now.cells.size(); index++) {
    count += !(now.cells[index] == shown.cells[index]);
  }
  return count;
}

// Where both frames have as many cells, a tile whose cells all equal the
// ones at their places in the shown frame's order has the same cells in the
// same order: only the tiles the other cells reach, before and now, differ.
std::vector<std::uint8_t> CellPainter::differingTiles() {
  std::vector<std::uint8_t> differs(static_cast<std::size_t>(tile_columns) * tile_rows, 0);
  const auto mark = [&differs](std::size_t tile) { differs[tile] = 1; };
  if (now.cells.size() == shown.cells.size()) {
    for (std::size_t index = 0; index < now.cells.size(); index++) {
      if (!(now.cells[index] == shown.cells[index])) {
        forEachTileReached(now.cells[index].reach(), mark);
        forEachTileReached(shown.cells[index].reach(), mark);
      }
    }
    return differs;
  }
  makeSorted(now);
  makeSorted(shown);
  for (std::size_t tile = 0; tile < differs.size(); tile++) {
    differs[tile] = tileDiffers(tile) ? 1 : 0;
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

// The cells that reach a row of tiles lie between its span's ends: a band
// reads only them, and leaves the others' memory to the thread that draws
// the next frame's cells into it.
std::vector<CellPainter::CellSpan> CellPainter::cellSpansOfTileRows() const {
  std::vector<CellSpan> spans(static_cast<std::size_t>(tile_rows), CellSpan{now.cells.size(), 0});
  const PixelBox picture = pixels.getBox();
  for (std::size_t index = 0; index < now.cells.size(); index++) {
    const PixelBox reach = now.cells[index].reach().intersection(picture);
    for (int row = tileOf(reach.top); row <= tileOf(reach.bottom - 1); row++) {
      spans[row].first = std::min(spans[row].first, index);
      spans[row].end = index + 1;
    }
  }
  return spans;
}

// Each band of rows is painted from the clear up with every cell cut to it,
// as the whole picture would be.
std::vector<PixelBox> CellPainter::paintEverything(const PaintedPart &painted) {
  const PixelBox picture = pixels.getBox();
  if (picture.isEmpty()) {
    return {};
  }
  const auto pixel_count = static_cast<std::size_t>(picture.right) * picture.bottom;
  const std::vector<CellSpan> spans = cellSpansOfTileRows();
  shareRows(team, 0, picture.bottom, pixel_count, [&](int top, int bottom) {
    const PixelBox band = {0, top, picture.right, bottom};
    pixels.fillBox(band, now.clear_color);
    CellSpan reaching = {now.cells.size(), 0};
    for (int row = tileOf(top); row <= tileOf(bottom - 1); row++) {
      reaching.first = std::min(reaching.first, spans[row].first);
      reaching.end = std::max(reaching.end, spans[row].end);
    }
    for (std::size_t index = reaching.first; index < reaching.end; index++) {
      const PaintedCell &cell = now.cells[index];
      const PixelBox reach = cell.reach();
      if (reach.bottom > top && reach.top < bottom) {
        paintCell(cell, band);
      }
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
std::vector<PixelBox> CellPainter::paintChangedTiles(const std::vector<std::uint8_t> &differs,
                                                     std::size_t count,
                                                     const PaintedPart &painted) {
  const auto differing = [&differs](std::size_t tile) { return differs[tile] != 0; };
  const std::size_t pixel_count = count * TILE_PIXELS * TILE_PIXELS;
  shareRows(team, 0, tile_rows, pixel_count, [&](int top, int bottom) {
    const auto last = static_cast<std::size_t>(bottom) * tile_columns;
    for (auto tile = static_cast<std::size_t>(top) * tile_columns; tile < last; tile++) {
      if (differs[tile] != 0) {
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
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(tile_columns) * tile_rows, 0);
  for (const PaintedCell &cell : shown.cells) {
    forEachTileReached(cell.reach(), [&covered](std::size_t tile) { covered[tile] = 1; });
  }
  return boxesOfTiles([&covered](std::size_t tile) { return covered[tile] != 0; }, 0, tile_rows);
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
