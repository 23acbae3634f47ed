#ifndef VN_SPRITE_FILE_H
#define VN_SPRITE_FILE_H

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/graphics/CellColors.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Frame.h"
#include "vantrel/resources/SpriteFileProblem.h"

namespace vn {

/// The words of the sprite file format.
///@{
inline const std::string SPRITE_FRAMES_KEYWORD = "frames";
inline const std::string SPRITE_WIDTH_KEYWORD = "width";
inline const std::string SPRITE_HEIGHT_KEYWORD = "height";
inline const std::string SPRITE_PALETTE_KEYWORD = "palette";
inline const std::string SPRITE_COLOR_KEYWORD = "color";
inline const std::string SPRITE_CELL_COLORS = "colors";
inline const std::string SPRITE_END_OF_FRAME = "end";
inline const std::string SPRITE_END_OF_FILE = "eof";
///@}
/// The colour name that stands for `DEFAULT_COLOR`.
inline const std::string SPRITE_DEFAULT_COLOR_NAME = "default";
/// A palette entry's foreground that leaves the cell in the sprite's colour.
inline const std::string SPRITE_OWN_COLOR = "-";
/// The most entries a palette may have.
const int MAX_PALETTE_COLORS = 1000;

/// The content of a sprite file. Its lines, each ended by a newline:
///
/// - "frames N", "width N", "height N";
/// - optionally "palette N" and N entries "K FOREGROUND [BACKGROUND]": the
///   key K is one character, the colours are names, "#rrggbb", or "-" for a
///   foreground that stays the sprite's colour;
/// - "color NAME", one of the eight names, "default" or "#rrggbb";
/// - one block per frame: `height` lines of `width` characters (UTF-8), then,
///   in a file with a palette, optionally "colors" and `height` lines of
///   `width` keys, a space leaving its cell in the sprite's colours; then "end";
/// - "eof".
///
/// A file without a palette reads as it always did; a reader that does not
/// know palettes fails on a file with one, at its "palette" line. Reading
/// keeps every problem found, with its line, so that the resource manager's
/// log and the sprite tool report the same things.
class SpriteFile {
public:
  /// A sprite file to write, with one block per frame of `frames`. The
  /// palette is made from the frames' cell colours, of which there may be at
  /// most MAX_PALETTE_COLORS different ones.
  SpriteFile(int width, int height, std::string color_name, std::vector<Frame> frames);

  /// Reads a sprite file from `in`, up to its "eof" line or its first error.
  static SpriteFile read(std::istream &in);

  /// Writes the file: every line ends with a newline, the last one too.
  void write(std::ostream &out) const;

  /// Whether the file gives a sprite: it has no problem but warnings.
  bool isLoaded() const;
  /// Whether the header lines were read and their values are usable.
  bool hasHeader() const;

  /// As the header says; the frames read are `getFrames`.
  ///@{
  int getFrameCount() const;
  int getWidth() const;
  int getHeight() const;
  std::string getColorName() const;
  ///@}
  /// The colour the name stands for; `DEFAULT_COLOR` for a name that stands
  /// for none, or for "#rrggbb".
  Color getColor() const;
  /// The colour "#rrggbb" stands for; nothing for a name.
  std::optional<Rgb> getRgbColor() const;
  /// The frames read, in file order, with their cell colours.
  const std::vector<Frame> &getFrames() const;
  /// In the order they were found.
  const std::vector<SpriteFileProblem> &getProblems() const;

  /// Whether `name` is a colour the colour line may give ("default" and
  /// "#rrggbb" included).
  static bool isColorName(const std::string &name);

private:
  class LineSource;
  using Palette = std::map<char32_t, CellColors>;

  SpriteFile();
  bool readHeader(LineSource &source);
  bool readCount(LineSource &source, const std::string &keyword, int &count);
  bool readHeaderValue(LineSource &source, const std::string &keyword, std::string &value);
  bool readPalette(LineSource &source, const std::string &count_value);
  bool readPaletteEntry(LineSource &source);
  bool readFrames(LineSource &source);
  bool readFrame(LineSource &source);
  bool readFrameLine(LineSource &source, int frame_number, std::string &line);
  bool readRow(LineSource &source, int frame_number, std::string &line, std::u32string &row);
  bool readCellColors(LineSource &source, int frame_number, std::vector<CellColors> &cell_colors);
  void readEndOfFile(LineSource &source);
  void writeFrame(std::ostream &out, const Frame &frame,
                  const std::vector<CellColors> &entries) const;
  void writeRows(std::ostream &out, const std::u32string &cells) const;
  std::vector<CellColors> paletteEntries() const;

  int frame_count;
  int width;
  int height;
  std::string color_name;
  bool header_read;
  Palette palette;
  std::vector<Frame> frames;
  std::vector<SpriteFileProblem> problems;
};

} // namespace vn

#endif
