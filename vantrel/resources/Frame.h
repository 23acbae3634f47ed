#ifndef VN_FRAME_H
#define VN_FRAME_H

#include <string>

namespace vn {

/// One still picture: `height` rows of `width` characters, row after row.
class Frame {
public:
  /// The empty frame.
  Frame();
  Frame(int width, int height, std::string frame_str);

  int getWidth() const;
  void setWidth(int new_width);
  int getHeight() const;
  void setHeight(int new_height);
  std::string getString() const;
  void setString(std::string new_frame_str);

private:
  int width;
  int height;
  std::string frame_str;
};

} // namespace vn

#endif
