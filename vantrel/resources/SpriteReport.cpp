/*
 * Turns a sprite file into lines of text on one output stream. A file is first opened and parsed
 * by read(), which prints only a failure to open it; what the parser found stays in the returned
 * SpriteFile until report() or reportProblems() prints it. Nothing is kept between calls but the
 * stream.
 */
#include "vantrel/resources/SpriteReport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

namespace vn {

SpriteReport::SpriteReport(std::ostream &out) : out(out) {}

std::optional<SpriteFile> SpriteReport::read(const std::string &path) const {
  // Binary mode hands the bytes to the reader without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    reportError(path, std::string("cannot open file: ") + std::strerror(errno));
    return std::nullopt;
  }
  return SpriteFile::read(in);
}

bool SpriteReport::report(const std::string &path, const SpriteFile &file) const {
  if (!reportProblems(path, file)) {
    return false;
  }
  out << path << ": OK, " << describe(file) << '\n';
  return true;
}

bool SpriteReport::reportProblems(const std::string &path, const SpriteFile &file) const {
  for (const SpriteFileProblem &problem : file.getProblems()) {
    out << path << ':' << problem.getLine() << ": " << (problem.isError() ? "error: " : "warning: ")
        << problem.describe() << '\n';
  }
  // The verdict comes from the file, not from the loop, so a file with warnings alone still gets
  // its OK line.
  return file.isLoaded();
}

void SpriteReport::reportError(const std::string &path, const std::string &message) const {
  out << path << ": error: " << message << '\n';
}

std::string SpriteReport::describe(const SpriteFile &file) {
  const int frames = file.getFrameCount();
  const std::optional<Rgb> rgb = file.getRgbColor();
  // An RGB colour wins over the named one. Zero frames take the plural, as in "0 frames of 3 x 2".
  std::string text = std::to_string(frames) + (frames == 1 ? " frame" : " frames") + " of " +
                     std::to_string(file.getWidth()) + " x " + std::to_string(file.getHeight()) +
                     ", " + (rgb ? hexText(*rgb) : colorName(file.getColor()));
  const std::vector<Frame> &read = file.getFrames();
  if (std::any_of(read.begin(), read.end(),
                  [](const Frame &frame) { return !frame.getCellColors().empty(); })) {
    text += ", with colored cells";
  }
  return text;
}

} // namespace vn
