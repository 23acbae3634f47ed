#ifndef VN_FRAME_H
#define VN_FRAME_H

#include <string>
#include <vector>

#include "vantrel/graphics/CellColors.h"

namespace vn {

/// One still picture: `height` rows of `width` characters, row after row,
/// in UTF-8, and optionally a colour for each cell.
class Frame {
public:
  /// The empty frame: no cells and an empty string, which drawing refuses.
  Frame();

  /// A frame of `width` x `height` cells; `frame_str` should hold that many
  /// characters, which is not checked.
  Frame(int width, int height, std::string frame_str);

  /// The same, with the colours of each cell, row after row as the
  /// characters; empty when every cell takes the colours of the drawing.
  Frame(int width, int height, std::string frame_str, std::vector<CellColors> cell_colors);

  /// The size in cells, and the characters row after row: the character of
  /// column x, row y is character y * width + x of the UTF-8 string.
  ///@{
  int getWidth() const;
  void setWidth(int new_width);
  int getHeight() const;
  void setHeight(int new_height);
  std::string getString() const;
  void setString(std::string new_frame_str);
  ///@}

  /// The colours of each cell, indexed as the characters; empty when the
  /// frame is drawn in one colour. Cells beyond the list take the drawing's.
  ///@{
  const std::vector<CellColors> &getCellColors() const;
  void setCellColors(std::vector<CellColors> new_cell_colors);
  ///@}

private:
  int width;
  int height;
  std::string frame_str;
  std::vector<CellColors> cell_colors;
};

} // namespace vn

#endif
