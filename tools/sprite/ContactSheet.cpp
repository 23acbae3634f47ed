/*
 * Lays out a sprite's frames in a grid of equal slots and draws each with its index above it. The
 * constructor fixes the slot width and the frames per row; the size queries and labelCorner all
 * derive from these two, so the window size and the drawing agree. The sprite file is held by
 * reference and must outlive the sheet.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <string>

#include "EngineWindow.h"
#include "FrameDrawing.h"
#include "vantrel/graphics/GraphicsManager.h"

namespace sprite_tool {

namespace {

const int GAP = 1;        ///< blank cells between frames and around the sheet
const int LABEL_ROWS = 1; ///< the row of indexes above each row of frames
const int MAX_SHEET_PIXELS_ACROSS = 1920;

int ceilDiv(int dividend, int divisor) {
  // Rounds up for a positive divisor: 20 frames at 15 per row give 34 / 15 = 2 rows.
  return (dividend + divisor - 1) / divisor;
}

} // namespace

ContactSheet::ContactSheet(const vn::SpriteFile &file, char transparent)
    : file(file), transparent(transparent) {
  const int last_index = static_cast<int>(file.getFrames().size()) - 1;
  // The last index has the most digits, so a slot that fits it fits the other labels too.
  slot_width = std::max(file.getWidth(), static_cast<int>(std::to_string(last_index).size()));
  const int columns_across = MAX_SHEET_PIXELS_ACROSS / CELL_WIDTH_PIXELS - GAP;
  // 1920 / 12 - 1 leaves 159 cells, so slots of 9 plus a gap fit 15 times. The minimum of 1 keeps
  // a very wide frame from causing a division by zero later.
  frames_per_row = std::max(1, columns_across / (slot_width + GAP));
}

int ContactSheet::getColumns() const {
  const int frames = static_cast<int>(file.getFrames().size());
  return GAP + std::min(frames, frames_per_row) * (slot_width + GAP);
}

int ContactSheet::getRows() const {
  const int frames = static_cast<int>(file.getFrames().size());
  // The label row also separates the rows of frames, so only the bottom needs a gap: 2 rows of
  // height 4 take 2 * 5 + 1 = 11 cells.
  return ceilDiv(frames, frames_per_row) * (LABEL_ROWS + file.getHeight()) + GAP;
}

vn::Position ContactSheet::labelCorner(int index) const {
  // With 15 slots of width 9 per row and height 4, index 16 lands at column 11, row 5.
  return vn::Position(GAP + (index % frames_per_row) * (slot_width + GAP),
                      (index / frames_per_row) * (LABEL_ROWS + file.getHeight()));
}

void ContactSheet::draw(vn::Rgb label_color) const {
  const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  const std::vector<vn::Frame> &frames = file.getFrames();
  for (int index = 0; index < static_cast<int>(frames.size()); index++) {
    const vn::Position label = labelCorner(index);
    graphics.drawText(label, std::to_string(index), vn::ALIGN_LEFT, label_color);
    drawFrame(file, frames[static_cast<std::size_t>(index)],
              vn::Position(label.getX(), label.getY() + LABEL_ROWS), transparent);
  }
}

} // namespace sprite_tool
