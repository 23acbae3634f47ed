#ifndef VN_FRAME_H
#define VN_FRAME_H

#include <string>

namespace vn {

/// One still picture: `height` rows of `width` characters, row after row.
class Frame {
public:
  /// The empty frame: no cells and an empty string, which drawing refuses.
  Frame();

  /// A frame of `width` x `height` cells; `frame_str` should hold that many
  /// characters, which is not checked.
  Frame(int width, int height, std::string frame_str);

  /// The size in cells, and the characters row after row: the character of
  /// column x, row y is at y * width + x.
  ///@{
  int getWidth() const;
  void setWidth(int new_width);
  int getHeight() const;
  void setHeight(int new_height);
  std::string getString() const;
  void setString(std::string new_frame_str);
  ///@}

private:
  int width;
  int height;
  std::string frame_str;
};

} // namespace vn

#endif
