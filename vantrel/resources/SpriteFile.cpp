#include "vantrel/resources/SpriteFile.h"

#include <istream>
#include <ostream>
#include <utility>

#include "vantrel/core/KeyValue.h"

namespace vn {

namespace {

const int COLOR_LINE = 4;

} // namespace

/// The lines of a sprite file, counted from 1 as they are read.
class SpriteFile::LineSource {
public:
  explicit LineSource(std::istream &in) : in(in), line_number(0) {}

  /// The next line without its line ending; false when the file has no
  /// further line ended by a newline: a cut-off last line is missing.
  bool next(std::string &line) {
    line_number++;
    if (!std::getline(in, line) || in.eof()) {
      return false;
    }
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    return true;
  }

  /// The line last read, or the one that was missing.
  int getLineNumber() const { return line_number; }

private:
  std::istream &in;
  int line_number;
};

SpriteFile::SpriteFile() : frame_count(0), width(0), height(0), header_read(false) {}

SpriteFile::SpriteFile(int width, int height, std::string color_name, std::vector<Frame> frames)
    : frame_count(static_cast<int>(frames.size())), width(width), height(height),
      color_name(std::move(color_name)), header_read(true), frames(std::move(frames)) {}

SpriteFile SpriteFile::read(std::istream &in) {
  SpriteFile file;
  LineSource source(in);
  if (!file.readHeader(source)) {
    return file;
  }
  file.header_read = true;
  if (!isColorName(file.color_name)) {
    file.problems.push_back(SpriteFileProblem::colorUnknown(COLOR_LINE, file.color_name));
  }
  if (file.readFrames(source)) {
    file.readEndOfFile(source);
  }
  return file;
}

bool SpriteFile::readHeader(LineSource &source) {
  if (!readCount(source, SPRITE_FRAMES_KEYWORD, frame_count) ||
      !readCount(source, SPRITE_WIDTH_KEYWORD, width) ||
      !readCount(source, SPRITE_HEIGHT_KEYWORD, height) ||
      !readHeaderValue(source, SPRITE_COLOR_KEYWORD, color_name)) {
    return false;
  }
  if (color_name.empty()) {
    problems.push_back(SpriteFileProblem::colorEmpty(source.getLineNumber()));
    return false;
  }
  return true;
}

bool SpriteFile::readCount(LineSource &source, const std::string &keyword, int &count) {
  std::string value;
  if (!readHeaderValue(source, keyword, value)) {
    return false;
  }
  count = toInt(value);
  if (count < 1) {
    problems.push_back(SpriteFileProblem::countBelowOne(source.getLineNumber(), keyword, count));
    return false;
  }
  return true;
}

/// The value of a header line follows the keyword and one separator
/// character; it is empty when the line holds the keyword alone.
bool SpriteFile::readHeaderValue(LineSource &source, const std::string &keyword,
                                 std::string &value) {
  std::string line;
  if (!source.next(line)) {
    problems.push_back(SpriteFileProblem::headerMissing(source.getLineNumber(), keyword));
    return false;
  }
  if (line.compare(0, keyword.size(), keyword) != 0) {
    problems.push_back(SpriteFileProblem::headerKeyword(source.getLineNumber(), keyword, line));
    return false;
  }
  value = line.size() > keyword.size() ? line.substr(keyword.size() + 1) : "";
  return true;
}

/// Frames are kept only as they are read, so a header promising more than
/// the file holds costs nothing.
bool SpriteFile::readFrames(LineSource &source) {
  while (static_cast<int>(frames.size()) < frame_count) {
    if (!readFrame(source)) {
      return false;
    }
  }
  return true;
}

bool SpriteFile::readFrame(LineSource &source) {
  const int frame_number = static_cast<int>(frames.size()) + 1;
  std::string frame_str;
  std::string line;
  for (int row = 0; row < height; row++) {
    if (!source.next(line)) {
      problems.push_back(
          SpriteFileProblem::frameCutOff(source.getLineNumber(), frame_number, frame_count));
      return false;
    }
    if (line.size() != static_cast<std::string::size_type>(width)) {
      problems.push_back(SpriteFileProblem::frameLineWidth(source.getLineNumber(), line, width));
      return false;
    }
    frame_str += line;
  }
  if (!source.next(line)) {
    problems.push_back(
        SpriteFileProblem::frameCutOff(source.getLineNumber(), frame_number, frame_count));
    return false;
  }
  if (line != SPRITE_END_OF_FRAME) {
    problems.push_back(
        SpriteFileProblem::frameNotEnded(source.getLineNumber(), frame_number, line));
    return false;
  }
  frames.emplace_back(width, height, std::move(frame_str));
  return true;
}

void SpriteFile::readEndOfFile(LineSource &source) {
  std::string line;
  if (!source.next(line)) {
    problems.push_back(SpriteFileProblem::eofMissing(source.getLineNumber()));
  } else if (line != SPRITE_END_OF_FILE) {
    problems.push_back(SpriteFileProblem::eofExpected(source.getLineNumber(), frame_count, line));
  }
}

void SpriteFile::write(std::ostream &out) const {
  out << SPRITE_FRAMES_KEYWORD << ' ' << frame_count << '\n'
      << SPRITE_WIDTH_KEYWORD << ' ' << width << '\n'
      << SPRITE_HEIGHT_KEYWORD << ' ' << height << '\n'
      << SPRITE_COLOR_KEYWORD << ' ' << color_name << '\n';
  for (const Frame &frame : frames) {
    const std::string frame_str = frame.getString();
    for (int row = 0; row < height; row++) {
      out << frame_str.substr(static_cast<std::string::size_type>(row * width),
                              static_cast<std::string::size_type>(width))
          << '\n';
    }
    out << SPRITE_END_OF_FRAME << '\n';
  }
  out << SPRITE_END_OF_FILE << '\n';
}

bool SpriteFile::isLoaded() const {
  for (const SpriteFileProblem &problem : problems) {
    if (problem.isError()) {
      return false;
    }
  }
  return true;
}

bool SpriteFile::hasHeader() const {
  return header_read;
}

int SpriteFile::getFrameCount() const {
  return frame_count;
}

int SpriteFile::getWidth() const {
  return width;
}

int SpriteFile::getHeight() const {
  return height;
}

std::string SpriteFile::getColorName() const {
  return color_name;
}

Color SpriteFile::getColor() const {
  Color color = DEFAULT_COLOR;
  colorFromName(color_name, color);
  return color;
}

const std::vector<Frame> &SpriteFile::getFrames() const {
  return frames;
}

const std::vector<SpriteFileProblem> &SpriteFile::getProblems() const {
  return problems;
}

bool SpriteFile::isColorName(const std::string &name) {
  Color color;
  return name == SPRITE_DEFAULT_COLOR_NAME || colorFromName(name, color);
}

} // namespace vn
