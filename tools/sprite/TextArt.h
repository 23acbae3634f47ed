#ifndef VN_SPRITE_TOOL_TEXT_ART_H
#define VN_SPRITE_TOOL_TEXT_ART_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/resources/Frame.h"

namespace sprite_tool {

/// Plain text turned into frames of equal size. Frames are the runs of lines
/// between marker lines: by default a blank line, where extra blank lines
/// make no frame; with a named marker, two markers in a row make a blank
/// frame. Tabs are expanded; characters the engine cannot draw (anything
/// beyond printable ASCII) are collected instead of being kept.
class TextArt {
public:
  /// Something in the text the engine cannot draw, where it was found.
  struct Undrawable {
    int line;
    int column;
    /// The character as a person would name it: "'é' (U+00E9)", "byte 0xff".
    std::string name;
  };

  /// `marker` is the whole line that separates frames; none for a blank line.
  TextArt(std::optional<std::string> marker, int tab_width);

  void read(std::istream &in);

  int getFrameCount() const;
  /// The widest line and the tallest frame.
  int getWidth() const;
  int getHeight() const;
  const std::vector<Undrawable> &getUndrawables() const;
  /// Whether `ch` is written anywhere in the text.
  bool holds(char ch) const;

  /// Every frame padded to the width and the height with `blank`, which also
  /// takes the place of every space of the text.
  std::vector<vn::Frame> makeFrames(char blank) const;

private:
  void readLine(const std::string &line, int line_number);
  /// The line with its tabs expanded and what cannot be drawn left out.
  std::string drawablePart(const std::string &line, int line_number);
  void endFrame();

  std::optional<std::string> marker;
  int tab_width;
  std::vector<std::vector<std::string>> frames;
  std::vector<std::string> frame;
  bool after_marker;
  std::vector<Undrawable> undrawables;
};

} // namespace sprite_tool

#endif
