/*
 * Turns text into a sprite file. All options are checked before the input is touched; then one
 * TextArt is read, checked, made into frames and written. Each step reports its own trouble and
 * returns false, which run turns into an exit status. The order matters: checkText has to pass
 * before frames are made, because the art holds plain spaces where something could not be drawn,
 * and checkColors has to pass before the output is opened.
 */
#include "MakeCommand.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "ExitStatus.h"
#include "vantrel/resources/SpriteFile.h"
#include "vantrel/resources/SpriteReport.h"

namespace sprite_tool {

namespace {

const std::string OUTPUT = "--output";
const std::string COLOR = "--color";
const std::string MARKER = "--marker";
const std::string TRANSPARENT = "--transparent";
const std::string TAB_WIDTH = "--tab-width";
const std::string STANDARD_STREAM = "-";
const std::string STANDARD_INPUT_NAME = "(standard input)";
const std::string COLOR_DEFAULT = "white";
const int TAB_WIDTH_DEFAULT = 8;
const char SPACE = ' ';

} // namespace

const std::set<std::string> MakeCommand::VALUE_OPTIONS = {OUTPUT, COLOR, MARKER, TRANSPARENT,
                                                          TAB_WIDTH};

MakeCommand::MakeCommand(std::istream &in, std::ostream &out, std::ostream &err)
    : in(in), out(out), err(err) {}

int MakeCommand::usageError(const std::string &message) const {
  err << "vantrel-sprite make: " << message << '\n';
  return EXIT_USAGE;
}

int MakeCommand::run(const CommandLine &command_line) const {
  const std::vector<std::string> &operands = command_line.getOperands();
  if (operands.size() > 1) {
    return usageError("takes at most one text file");
  }
  const std::string color_name = command_line.get(COLOR, COLOR_DEFAULT);
  if (!vn::SpriteFile::isColorName(color_name)) {
    return usageError("unknown color '" + color_name + "'");
  }
  const std::optional<int> tab_width = command_line.getNumber(TAB_WIDTH, TAB_WIDTH_DEFAULT, 1);
  if (!tab_width) {
    return usageError(TAB_WIDTH + " takes a whole number of at least 1");
  }
  // No value means the option was refused, while '\0' inside the value means that no character is
  // transparent.
  const std::optional<char> transparent = command_line.getCharacter(TRANSPARENT);
  if (!transparent) {
    return usageError(TRANSPARENT + " takes one printable ASCII character");
  }
  // Stays without a value unless the option is given, because TextArt treats a named marker
  // differently from a blank line: two named markers in a row make a blank frame.
  std::optional<std::string> marker;
  if (command_line.has(MARKER)) {
    marker = command_line.get(MARKER, "");
  }
  TextArt art(marker, *tab_width);
  const std::string input = operands.empty() ? STANDARD_STREAM : operands[0];
  const std::string name = input == STANDARD_STREAM ? STANDARD_INPUT_NAME : input;
  // The || stops at the first failure, so checkText sees only text that was really read.
  if (!readText(input, art) || !checkText(name, art, *transparent)) {
    return EXIT_PROBLEMS;
  }
  // Without a transparency character the blanks become ordinary spaces.
  const std::vector<vn::Frame> frames = art.makeFrames(*transparent != '\0' ? *transparent : SPACE);
  // Too many colourings must stop the work here, since writeSprite empties an existing output file
  // as soon as it opens it.
  if (!checkColors(name, frames) ||
      !writeSprite(command_line.get(OUTPUT, STANDARD_STREAM), color_name, art, frames)) {
    return EXIT_PROBLEMS;
  }
  return EXIT_DONE;
}

bool MakeCommand::readText(const std::string &input, TextArt &art) const {
  if (input == STANDARD_STREAM) {
    art.read(in);
    return true;
  }
  // Binary mode keeps the platform from translating line ends; TextArt drops a carriage return
  // itself.
  std::ifstream file(input, std::ios::binary);
  if (!file.is_open()) {
    vn::SpriteReport(err).reportError(input, "cannot open file");
    return false;
  }
  art.read(file);
  return true;
}

// Lists every undrawable place, not just the first, as in "art.txt:3:5: error: byte 0xff is not
// UTF-8", so that one run shows all there is to correct.
bool MakeCommand::checkText(const std::string &name, const TextArt &art, char transparent) const {
  for (const TextArt::Undrawable &undrawable : art.getUndrawables()) {
    err << name << ':' << undrawable.line << ':' << undrawable.column
        << ": error: " << undrawable.description << '\n';
  }
  if (!art.getUndrawables().empty()) {
    return false;
  }
  vn::SpriteReport report(err);
  // Width 0 covers both text without frames and frames whose rows are all empty.
  if (art.getWidth() == 0) {
    report.reportError(name, "no text to make a sprite of");
    return false;
  }
  // A space is exempt, because makeFrames puts the blank character in place of spaces anyway.
  if (transparent != '\0' && transparent != SPACE && art.holds(transparent)) {
    report.reportError(name, std::string("the transparency character '") + transparent +
                                 "' is in the text, where it would not be drawn");
    return false;
  }
  return true;
}

/// The palette SpriteFile::write makes has an entry for each different
/// colouring of a cell; true colour art may need more than a file may hold.
bool MakeCommand::checkColors(const std::string &name, const std::vector<vn::Frame> &frames) const {
  // Counts over all frames together and leaves out cells without colours: red, red, none and blue
  // count as 2.
  std::vector<vn::CellColors> different;
  for (const vn::Frame &frame : frames) {
    for (const vn::CellColors &colors : frame.getCellColors()) {
      if (colors != vn::CellColors{} &&
          std::find(different.begin(), different.end(), colors) == different.end()) {
        different.push_back(colors);
      }
    }
  }
  if (different.size() > static_cast<std::size_t>(vn::MAX_PALETTE_COLORS)) {
    vn::SpriteReport(err).reportError(
        name, std::to_string(different.size()) + " different colourings of cells, a sprite holds " +
                  std::to_string(vn::MAX_PALETTE_COLORS) + " at most");
    return false;
  }
  return true;
}

bool MakeCommand::writeSprite(const std::string &output, const std::string &color_name,
                              const TextArt &art, const std::vector<vn::Frame> &frames) const {
  const vn::SpriteFile sprite(art.getWidth(), art.getHeight(), color_name, frames);
  if (output == STANDARD_STREAM) {
    sprite.write(out);
    // Flushing brings out a failed write in time for the exit status. No summary follows here, as
    // it would end up among the sprite's bytes.
    return static_cast<bool>(out.flush());
  }
  // A file that cannot be opened leaves the stream failed, so the check after the flush catches
  // that case too.
  std::ofstream file(output, std::ios::binary);
  sprite.write(file);
  if (!file.flush()) {
    vn::SpriteReport(err).reportError(output, "cannot write file");
    return false;
  }
  out << output << ": " << vn::SpriteReport::describe(sprite) << '\n';
  return true;
}

} // namespace sprite_tool
