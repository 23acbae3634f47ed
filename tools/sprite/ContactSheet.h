#ifndef VN_SPRITE_TOOL_CONTACT_SHEET_H
#define VN_SPRITE_TOOL_CONTACT_SHEET_H

#include "vantrel/resources/SpriteFile.h"
#include "vantrel/world/Position.h"

namespace sprite_tool {

/// Every frame of a sprite side by side, each under a row with its index,
/// one blank cell between frames and around them. Rows of frames wrap before
/// the sheet grows wider than a screen.
class ContactSheet {
public:
  /// `transparent` is the character left undrawn, 0 for none.
  ContactSheet(const vn::SpriteFile &file, char transparent);

  /// The sheet's size in cells.
  int getColumns() const;
  int getRows() const;

  /// Draws the sheet with the engine's graphics manager, on a window of the
  /// sheet's size; `label_color` is the colour of the indexes.
  void draw(vn::Rgb label_color) const;

private:
  /// Where the index of frame `index` goes; the frame is drawn below it.
  vn::Position labelCorner(int index) const;

  const vn::SpriteFile &file;
  char transparent;
  int slot_width;
  int frames_per_row;
};

} // namespace sprite_tool

#endif
