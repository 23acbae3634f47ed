// The sprite file reader, checked against a small model of the format.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"

namespace {

// Every input loads under this one label, so a sprite left over from one run would still be found
// in the next. The target therefore unloads it at the end.
const char *const LABEL = "fuzzed";

/// What a sprite file should give, worked out independently of the reader.
struct ModelSprite {
  int width = 0;
  int height = 0;
  vn::Color color = vn::DEFAULT_COLOR;
  std::optional<vn::Rgb> rgb;
  std::vector<std::string> frames;
  /// Each frame's, empty for a frame without a "colors" block.
  std::vector<std::vector<vn::CellColors>> cell_colors;
};

using ModelPalette = std::map<std::string, vn::CellColors>;

const int MAX_PALETTE = 1000;
const std::string OWN_COLOR = "-";
const std::string PALETTE = "palette";

/// Lines ended by a newline, without it and without one carriage return before
/// it; text after the last newline is no line.
std::vector<std::string> completeLines(const std::string &text) {
  std::vector<std::string> lines;
  // Only a found newline closes a line: "a\r\nb" gives the single line "a", and "b" is dropped.
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

/// Blanks, a sign and digits, as atoi reads them, held within int's range.
int leadingNumber(const std::string &text) {
  std::string::size_type at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
    at++;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    at++;
  }
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); at++) {
    // The cap, applied at each digit, keeps the next multiplication well inside long long however
    // many digits follow. It still lies beyond int, so the clamp below saturates: twenty nines
    // give 2147483647.
    value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL << 40);
  }
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

const char *const COLOR_NAMES[] = {"black", "red",     "green", "yellow",
                                   "blue",  "magenta", "cyan",  "white"};

std::optional<vn::Color> namedColor(const std::string &name) {
  // The enum value doubles as the index into COLOR_NAMES, so that table must keep the enum's order
  // from BLACK to WHITE.
  for (int value = vn::BLACK; value <= vn::WHITE; value++) {
    if (name == COLOR_NAMES[value]) {
      return static_cast<vn::Color>(value);
    }
  }
  return std::nullopt;
}

std::optional<vn::Rgb> hexColor(const std::string &text) {
  if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    return std::nullopt;
  }
  // The digits are already checked, so stoi cannot throw and two of them fit a byte: "#1080ff"
  // gives 16, 128 and 255.
  auto channel = [&text](int at) {
    return static_cast<std::uint8_t>(
        std::stoi(text.substr(static_cast<size_t>(at), 2), nullptr, 16));
  };
  return vn::Rgb{channel(1), channel(3), channel(5)};
}

/// A palette entry's colour: a name as the screen shows it, or #rrggbb.
std::optional<vn::Rgb> entryColor(const std::string &text) {
  if (const std::optional<vn::Color> color = namedColor(text)) {
    return vn::screenColor(*color);
  }
  return hexColor(text);
}

/// The well-formed UTF-8 sequences, after the table of the Unicode standard:
/// the range of the lead byte and of the byte after it, and the length.
/// Every later byte is from 0x80 to 0xbf.
struct Utf8Form {
  unsigned char lead_first, lead_last, second_first, second_last;
  size_t length;
};
// Lead ranges do not overlap, so the first matching row decides. The narrowed second bytes shut
// out overlong forms (after 0xe0 and 0xf0), surrogates (after 0xed) and values above U+10FFFF
// (after 0xf4). Lead bytes 0x80 to 0xc1 and 0xf5 upwards match no row.
const Utf8Form UTF8_FORMS[] = {
    {0x00, 0x7f, 0x00, 0x00, 1}, {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
    {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3},
    {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
};
const unsigned char CONTINUATION_FIRST = 0x80;
const unsigned char CONTINUATION_LAST = 0xbf;

/// The length of the well-formed character at `at` of `line`, 0 when there is none.
size_t characterLength(const std::string &line, size_t at) {
  auto byte = [&line](size_t offset) { return static_cast<unsigned char>(line[offset]); };
  for (const Utf8Form &form : UTF8_FORMS) {
    if (byte(at) < form.lead_first || byte(at) > form.lead_last) {
      continue;
    }
    // A character cut off by the end of the line is malformed; testing this first also keeps the
    // loop below from reading past the line.
    if (at + form.length > line.size()) {
      return 0;
    }
    for (size_t next = 1; next < form.length; next++) {
      const unsigned char first = next == 1 ? form.second_first : CONTINUATION_FIRST;
      const unsigned char last = next == 1 ? form.second_last : CONTINUATION_LAST;
      if (byte(at + next) < first || byte(at + next) > last) {
        return 0;
      }
    }
    return form.length;
  }
  return 0;
}

/// The characters of `line`, each as its UTF-8 bytes, when the line is
/// well-formed UTF-8 and no character is two cells wide.
std::optional<std::vector<std::string>> cellsOf(const std::string &line) {
  // An empty line gives an empty list, not nullopt; it is the callers' size checks that turn it
  // down.
  std::vector<std::string> cells;
  for (size_t at = 0; at < line.size();) {
    const size_t length = characterLength(line, at);
    if (length == 0) {
      return std::nullopt;
    }
    cells.push_back(line.substr(at, length));
    at += length;
    if (vn::isWideCharacter(vn::codePointsOf(cells.back())[0])) {
      return std::nullopt;
    }
  }
  return cells;
}

// Walks the lines once with a single cursor: three number headers, an optional palette, the
// colour, the frames, then "eof". Any failure gives nullopt for the whole file. Neither the cursor
// nor the palette is reset, so an instance serves one read().
class ModelReader {
public:
  explicit ModelReader(const std::string &text) : lines(completeLines(text)) {}

  std::optional<ModelSprite> read() {
    std::optional<std::string> frames = header("frames");
    // Each header is read only if the one before it was found, so testing height alone covers all
    // three and makes the dereferences below valid.
    std::optional<std::string> width = frames ? header("width") : std::nullopt;
    std::optional<std::string> height = width ? header("height") : std::nullopt;
    // readPalette() moves the cursor, so it has to stay last in this condition, after the numbers
    // are accepted.
    if (!height || leadingNumber(*frames) < 1 || leadingNumber(*width) < 1 ||
        leadingNumber(*height) < 1 || !readPalette()) {
      return std::nullopt;
    }
    std::optional<std::string> color = header("color");
    if (!color || color->empty()) {
      return std::nullopt;
    }
    ModelSprite sprite;
    sprite.width = leadingNumber(*width);
    sprite.height = leadingNumber(*height);
    // An unknown colour name is no error, only an empty one is. "red" sets color and leaves rgb
    // empty; "#1080ff" sets rgb and leaves color at the default.
    sprite.color = namedColor(*color).value_or(vn::DEFAULT_COLOR);
    sprite.rgb = hexColor(*color);
    // A huge frame count cannot keep this loop busy: height is at least 1, so each frame uses up
    // lines, and the first one that lacks them ends the read.
    for (int frame = 0; frame < leadingNumber(*frames); frame++) {
      if (!readFrame(sprite)) {
        return std::nullopt;
      }
    }
    // Lines after "eof" are not looked at, so they do not make the file fail.
    const std::string *eof = next();
    if (eof == nullptr || *eof != "eof") {
      return std::nullopt;
    }
    return sprite;
  }

private:
  const std::string *next() { return at < lines.size() ? &lines[at++] : nullptr; }

  // The text after the keyword and its separator character.
  std::optional<std::string> header(const std::string &keyword) {
    const std::string *line = next();
    if (line == nullptr || line->compare(0, keyword.size(), keyword) != 0) {
      return std::nullopt;
    }
    // Exactly one character is skipped, whatever it is: "width 5" and "width:5" both give "5",
    // while "width5" gives an empty text, which counts as 0 and is refused.
    return line->size() > keyword.size() ? line->substr(keyword.size() + 1) : "";
  }

  /// The optional palette; false when it is there but broken.
  bool readPalette() {
    // Peeks without moving the cursor, since this line may already be the colour header. On a
    // match, header() below takes the same line and is sure to return a value.
    if (at == lines.size() || lines[at].compare(0, PALETTE.size(), PALETTE) != 0) {
      return true;
    }
    const int count = leadingNumber(*header(PALETTE));
    if (count < 1 || count > MAX_PALETTE) {
      return false;
    }
    for (int entry = 0; entry < count; entry++) {
      const std::string *text = next();
      if (text == nullptr || !readPaletteEntry(*text)) {
        return false;
      }
    }
    return true;
  }

  bool readPaletteEntry(const std::string &text) {
    const std::optional<std::vector<std::string>> cells = cellsOf(text);
    if (!cells || cells->size() < 3 || (*cells)[0] == " " || (*cells)[1] != " ") {
      return false;
    }
    const std::string key = (*cells)[0];
    // Each blank starts a new word, so "a red #102030" gives "red" and "#102030". A doubled or
    // trailing blank leaves an empty word, which is no colour and makes the entry fail.
    std::vector<std::string> words(1);
    for (size_t cell = 2; cell < cells->size(); cell++) {
      if ((*cells)[cell] == " ") {
        words.emplace_back();
      } else {
        words.back() += (*cells)[cell];
      }
    }
    vn::CellColors colors;
    if (words.size() > 2 || (words[0] != OWN_COLOR && !entryColor(words[0])) ||
        (words.size() == 2 && !entryColor(words[1]))) {
      return false;
    }
    if (words[0] != OWN_COLOR) {
      colors.foreground = entryColor(words[0]);
    }
    if (words.size() == 2) {
      colors.background = entryColor(words[1]);
    }
    // emplace does not overwrite, so a key defined twice makes the palette broken.
    return palette.emplace(key, colors).second;
  }

  /// `height` rows of `width` cells each.
  std::optional<std::vector<std::string>> readRows(const ModelSprite &sprite) {
    std::vector<std::string> cells;
    for (int row = 0; row < sprite.height; row++) {
      const std::string *line = next();
      const std::optional<std::vector<std::string>> row_cells =
          line != nullptr ? cellsOf(*line) : std::nullopt;
      // Width is counted in characters, not bytes, and must match exactly; short rows are not
      // padded.
      if (!row_cells || row_cells->size() != static_cast<size_t>(sprite.width)) {
        return std::nullopt;
      }
      cells.insert(cells.end(), row_cells->begin(), row_cells->end());
    }
    return cells;
  }

  bool readFrame(ModelSprite &sprite) {
    const std::optional<std::vector<std::string>> cells = readRows(sprite);
    if (!cells) {
      return false;
    }
    std::vector<vn::CellColors> cell_colors;
    const std::string *end = next();
    // The block repeats the picture's layout with a palette key in each cell. Without a palette it
    // fails the frame, even if its rows are all blanks.
    if (end != nullptr && *end == "colors") {
      const std::optional<std::vector<std::string>> keys =
          palette.empty() ? std::nullopt : readRows(sprite);
      if (!keys) {
        return false;
      }
      for (const std::string &key : *keys) {
        if (key != " " && palette.count(key) == 0) {
          return false;
        }
        cell_colors.push_back(key == " " ? vn::CellColors{} : palette.at(key));
      }
      end = next();
    }
    if (end == nullptr || *end != "end") {
      return false;
    }
    std::string picture;
    for (const std::string &cell : *cells) {
      picture += cell;
    }
    sprite.frames.push_back(picture);
    // Pushed even when empty, so that an index means the same frame in both lists.
    sprite.cell_colors.push_back(cell_colors);
    return true;
  }

  std::vector<std::string> lines;
  size_t at = 0;
  ModelPalette palette;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vn::fuzz::startEngine();
  const std::string path = vn::fuzz::writeScratchFile("fuzzed-spr.txt", data, size);
  vn::ResourceManager &resources = vn::ResourceManager::getInstance();
  const int result = resources.loadSprite(path, LABEL);
  const std::optional<ModelSprite> expected =
      ModelReader(std::string(reinterpret_cast<const char *>(data), size)).read();

  // Both sides must agree on refusal too. Once this and the next check hold, a non-null sprite
  // means that expected has a value, so it can be dereferenced below.
  vn::fuzz::check((result == 0) == expected.has_value(), "the file loads as the model says");
  const vn::Sprite *sprite = resources.getSprite(LABEL);
  vn::fuzz::check((sprite != nullptr) == expected.has_value(), "only a loaded sprite is kept");
  if (sprite == nullptr) {
    return 0;
  }
  vn::fuzz::check(sprite->getWidth() == expected->width, "width");
  vn::fuzz::check(sprite->getHeight() == expected->height, "height");
  vn::fuzz::check(sprite->getColor() == expected->color, "colour");
  vn::fuzz::check(sprite->getRgbColor() == expected->rgb, "RGB colour");
  // Must come before the loop, which uses the sprite's own count to index the model's lists.
  vn::fuzz::check(sprite->getFrameCount() == static_cast<int>(expected->frames.size()),
                  "frame count");
  for (int index = 0; index < sprite->getFrameCount(); index++) {
    const vn::Frame frame = sprite->getFrame(index);
    vn::fuzz::check(frame.getString() == expected->frames[index], "frame");
    vn::fuzz::check(frame.getCellColors() == expected->cell_colors[index], "cell colours");
  }
  resources.unloadSprite(LABEL);
  return 0;
}
