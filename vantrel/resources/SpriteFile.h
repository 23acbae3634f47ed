#ifndef VN_SPRITE_FILE_H
#define VN_SPRITE_FILE_H

#include <iosfwd>
#include <string>
#include <vector>

#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Frame.h"
#include "vantrel/resources/SpriteFileProblem.h"

namespace vn {

/// The words of the sprite file format.
///@{
inline const std::string SPRITE_FRAMES_KEYWORD = "frames";
inline const std::string SPRITE_WIDTH_KEYWORD = "width";
inline const std::string SPRITE_HEIGHT_KEYWORD = "height";
inline const std::string SPRITE_COLOR_KEYWORD = "color";
inline const std::string SPRITE_END_OF_FRAME = "end";
inline const std::string SPRITE_END_OF_FILE = "eof";
///@}
/// The colour name that stands for `DEFAULT_COLOR`.
inline const std::string SPRITE_DEFAULT_COLOR_NAME = "default";

/// The content of a sprite file: four header lines (frame count, width,
/// height, colour name), one block per frame and "eof". Reading it keeps every
/// problem found, with its line, so that the resource manager's log and the
/// sprite tool report the same things.
class SpriteFile {
public:
  /// A sprite file to write, with one block per frame of `frames`.
  SpriteFile(int width, int height, std::string color_name, std::vector<Frame> frames);

  /// Reads a sprite file from `in`, up to its "eof" line or its first error.
  static SpriteFile read(std::istream &in);

  /// Writes the file: every line ends with a newline, the last one too.
  void write(std::ostream &out) const;

  /// Whether the file gives a sprite: it has no problem but warnings.
  bool isLoaded() const;
  /// Whether the four header lines were read and their values are usable.
  bool hasHeader() const;

  /// As the header says; the frames read are `getFrames`.
  ///@{
  int getFrameCount() const;
  int getWidth() const;
  int getHeight() const;
  std::string getColorName() const;
  ///@}
  /// The colour the name stands for; `DEFAULT_COLOR` for a name that stands for none.
  Color getColor() const;
  /// The frames read, in file order.
  const std::vector<Frame> &getFrames() const;
  /// In the order they were found.
  const std::vector<SpriteFileProblem> &getProblems() const;

  /// Whether `name` is one the format knows ("default" included).
  static bool isColorName(const std::string &name);

private:
  class LineSource;

  SpriteFile();
  bool readHeader(LineSource &source);
  bool readCount(LineSource &source, const std::string &keyword, int &count);
  bool readHeaderValue(LineSource &source, const std::string &keyword, std::string &value);
  bool readFrames(LineSource &source);
  bool readFrame(LineSource &source);
  void readEndOfFile(LineSource &source);

  int frame_count;
  int width;
  int height;
  std::string color_name;
  bool header_read;
  std::vector<Frame> frames;
  std::vector<SpriteFileProblem> problems;
};

} // namespace vn

#endif
