#ifndef VN_PLATFORM_PAINT_CELL_PAINTER_H
#define VN_PLATFORM_PAINT_CELL_PAINTER_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/paint/GlyphAtlas.h"
#include "vantrel/platform/paint/PixelCanvas.h"
#include "vantrel/platform/paint/WorkerTeam.h"

namespace vn {

/// Paints a frame's cells into a picture in memory with the glyphs of one
/// font, the picture every back-end with pixels shows. A frame is the clear
/// and the cells drawn after it, in their order: each cell's background
/// rectangle (the pixels whose centres it holds), then its glyph blended over
/// it, whatever else they cover. `finish` repaints only the pixels whose
/// frame differs from the one painted last, and the picture is always, byte
/// for byte, what painting the whole frame would give.
class CellPainter {
public:
  CellPainter();

  /// Reads the font from `font_file`; false when it is no font. Everything
  /// is repainted at the next `finish`.
  bool load(const std::string &font_file);

  /// Makes the picture for a window of `width` by `height` pixels at `scale`
  /// picture pixels to a window pixel (rounded to whole pixels), and starts
  /// a frame cleared to black. Everything is repainted at the next `finish`.
  void resize(int width, int height, float scale);

  /// Starts the next frame: every pixel `color`, under the cells that follow.
  void clear(Rgb color);

  /// Adds `cell` to the frame, over the cells before it.
  void paint(const CellPicture &cell);

  /// Called with a part of the picture as soon as it is painted, on the
  /// thread that painted it: parts that do not overlap, on several threads
  /// at once when a team shares the painting.
  using PaintedPart = std::function<void(const PixelBox &part)>;

  /// Paints what changed since the last `finish`, and gives the boxes of
  /// the picture that changed, none overlapping, top to bottom; each piece
  /// of them goes to `painted`, where given, while it is fresh in the cache.
  std::vector<PixelBox> finish(const PaintedPart &painted = {});

  /// Has the next `finish` repaint everything, as after a resize.
  void repaintAll();

  /// Boxes of the picture, none overlapping, that hold every pixel a cell of
  /// the frame painted last may have changed: outside them the picture is
  /// the clear colour.
  std::vector<PixelBox> getCoveredBoxes() const;

  /// Has `team`, which must outlive the painter, share out the painting of
  /// large repaints; null paints on the calling thread alone. The picture is
  /// the same either way.
  void setTeam(WorkerTeam *team);

  /// Whether the font has a glyph of its own for `code_point`.
  bool hasCharacter(std::uint32_t code_point) const;

  /// The picture painted so far, its pixels `getScale()` times the window's.
  const PixelCanvas &getPicture() const;
  /// The picture's pixels to a window pixel, as `resize` set it.
  float getScale() const;

private:
  /// One cell as painted, in the picture's pixels: 40 bytes, its colours
  /// side by side, since the frame's cells pass from the thread that draws
  /// them to the ones that paint them, a cache line at a time.
  struct PaintedCell {
    PixelBox background;
    /// Null for a blank.
    const GlyphImage *glyph;
    /// The glyph image's top-left pixel.
    int glyph_left;
    int glyph_top;
    Rgb background_color;
    Rgb color;

    bool operator==(const PaintedCell &other) const;
    /// The pixels the cell may change.
    PixelBox reach() const;
  };

  /// A frame's cells, and which of them reach each tile, in their order,
  /// once they are sorted into tiles.
  struct Frame {
    Rgb clear_color;
    std::vector<PaintedCell> cells;
    bool sorted = false;
    /// Tile t's cells are tile_cells[tile_starts[t]] to the next start.
    std::vector<std::uint32_t> tile_starts;
    std::vector<std::uint32_t> tile_cells;
  };

  /// The first of some cells and the one past the last.
  struct CellSpan {
    std::size_t first;
    std::size_t end;
  };
  /// Each row of tiles' span of the cells that reach it, in the frame drawn.
  std::vector<CellSpan> cellSpansOfTileRows() const;
  /// Calls `visit` with the number of each tile that `reach` touches.
  template <typename Visit> void forEachTileReached(const PixelBox &reach, Visit visit) const;
  void sortIntoTiles(Frame &frame) const;
  void makeSorted(Frame &frame) const;
  /// Repaints the tiles whose cells differ from the ones shown, or all.
  std::vector<PixelBox> paintWhatChanged(const PaintedPart &painted);
  /// How many cells differ from the one shown at their place in the order,
  /// where both frames have as many.
  std::size_t countDifferingCells() const;
  /// The tiles (1 each) whose cells may differ from the ones shown.
  std::vector<std::uint8_t> differingTiles();
  bool tileDiffers(std::size_t tile) const;
  PixelBox tileBox(int column, int row) const;
  void paintCell(const PaintedCell &cell, const PixelBox &cut);
  void paintTile(std::size_t tile);
  std::vector<PixelBox> paintEverything(const PaintedPart &painted);
  /// Paints the `count` tiles that `differs` marks.
  std::vector<PixelBox> paintChangedTiles(const std::vector<std::uint8_t> &differs,
                                          std::size_t count, const PaintedPart &painted);
  /// The boxes of the tiles that `holds` in the rows of tiles from `first_row`
  /// up to `end_row`.
  template <typename Holds>
  std::vector<PixelBox> boxesOfTiles(Holds holds, int first_row, int end_row) const;
  /// Keeps the frame painted as the one shown, and starts the next from it.
  void keepAsShown();
  /// Has `now` hold the frame shown, where it is behind it.
  void catchUp();

  GlyphAtlas atlas;
  PixelCanvas pixels;
  WorkerTeam *team;
  float scale;
  int tile_columns;
  int tile_rows;
  /// The frame being drawn, and the one the picture shows.
  Frame now;
  Frame shown;
  /// Whether `now` still holds an older frame than `shown`, which a frame
  /// drawn without a clear goes on from.
  bool now_is_behind;
  bool changed_since_finish;
  bool repaint_all;
};

} // namespace vn

#endif
