#include "TextArt.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <utility>

namespace sprite_tool {

namespace {

const char TAB = '\t';
const char SPACE = ' ';
const char CARRIAGE_RETURN = '\r';
const unsigned char FIRST_PRINTABLE = 0x20;
const unsigned char LAST_PRINTABLE = 0x7e;
const unsigned char FIRST_NON_ASCII = 0x80;

// UTF-8: the lead byte of a sequence tells its length, and every further
// byte carries 6 bits under the continuation mark.
struct Utf8Lead {
  unsigned char mask;
  unsigned char value;
  std::string::size_type length;
};
const Utf8Lead UTF8_LEADS[] = {{0xe0, 0xc0, 2}, {0xf0, 0xe0, 3}, {0xf8, 0xf0, 4}};
const unsigned char CONTINUATION_MASK = 0xc0;
const unsigned char CONTINUATION_MARK = 0x80;
const unsigned char CONTINUATION_BITS = 0x3f;
const int BITS_PER_CONTINUATION = 6;

bool isPrintable(unsigned char byte) {
  return byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE;
}

std::string formatted(const char *format, unsigned long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

/// The length of the UTF-8 sequence at `start`, or 0 when there is none.
std::string::size_type utf8Length(const std::string &line, std::string::size_type start) {
  const unsigned char lead = static_cast<unsigned char>(line[start]);
  for (const Utf8Lead &form : UTF8_LEADS) {
    if ((lead & form.mask) != form.value || start + form.length > line.size()) {
      continue;
    }
    for (std::string::size_type i = 1; i < form.length; i++) {
      if ((static_cast<unsigned char>(line[start + i]) & CONTINUATION_MASK) != CONTINUATION_MARK) {
        return 0;
      }
    }
    return form.length;
  }
  return 0;
}

unsigned long codePoint(const std::string &sequence) {
  const unsigned char lead_bits = static_cast<unsigned char>(0x7f >> sequence.size());
  unsigned long code = static_cast<unsigned char>(sequence[0]) & lead_bits;
  for (std::string::size_type i = 1; i < sequence.size(); i++) {
    code = (code << BITS_PER_CONTINUATION) |
           (static_cast<unsigned char>(sequence[i]) & CONTINUATION_BITS);
  }
  return code;
}

/// The character that starts at `start` as a person would name it, and how
/// many bytes it takes.
std::pair<std::string, std::string::size_type> nameCharacter(const std::string &line,
                                                             std::string::size_type start) {
  const unsigned char byte = static_cast<unsigned char>(line[start]);
  if (byte < FIRST_NON_ASCII) {
    return {formatted("control character 0x%02lx", byte), 1};
  }
  const std::string::size_type length = utf8Length(line, start);
  if (length == 0) {
    return {formatted("byte 0x%02lx", byte), 1};
  }
  const std::string sequence = line.substr(start, length);
  return {"'" + sequence + "' " + formatted("(U+%04lX)", codePoint(sequence)), length};
}

} // namespace

TextArt::TextArt(std::optional<std::string> marker, int tab_width)
    : marker(std::move(marker)), tab_width(tab_width), after_marker(false) {}

void TextArt::read(std::istream &in) {
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    line_number++;
    if (!line.empty() && line.back() == CARRIAGE_RETURN) {
      line.pop_back();
    }
    readLine(line, line_number);
  }
  endFrame();
}

void TextArt::readLine(const std::string &line, int line_number) {
  const bool is_marker = marker ? line == *marker : line.empty();
  if (!is_marker) {
    frame.push_back(drawablePart(line, line_number));
    after_marker = false;
    return;
  }
  if (!frame.empty()) {
    endFrame();
  } else if (marker && after_marker) {
    // Two named markers in a row hold a blank frame; extra blank lines hold none.
    frames.push_back({""});
  }
  after_marker = true;
}

std::string TextArt::drawablePart(const std::string &line, int line_number) {
  std::string drawable;
  int column = 0;
  for (std::string::size_type i = 0; i < line.size();) {
    const unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte == TAB) {
      const int stop = (column / tab_width + 1) * tab_width;
      drawable.append(static_cast<std::string::size_type>(stop - column), SPACE);
      column = stop;
      i++;
    } else if (isPrintable(byte)) {
      drawable += static_cast<char>(byte);
      column++;
      i++;
    } else {
      auto [name, length] = nameCharacter(line, i);
      undrawables.push_back({line_number, column + 1, name});
      column++;
      i += length;
    }
  }
  return drawable;
}

void TextArt::endFrame() {
  if (!frame.empty()) {
    frames.push_back(std::move(frame));
    frame.clear();
  }
}

int TextArt::getFrameCount() const {
  return static_cast<int>(frames.size());
}

int TextArt::getWidth() const {
  std::string::size_type width = 0;
  for (const auto &rows : frames) {
    for (const std::string &row : rows) {
      width = std::max(width, row.size());
    }
  }
  return static_cast<int>(width);
}

int TextArt::getHeight() const {
  std::vector<std::string>::size_type height = 0;
  for (const auto &rows : frames) {
    height = std::max(height, rows.size());
  }
  return static_cast<int>(height);
}

const std::vector<TextArt::Undrawable> &TextArt::getUndrawables() const {
  return undrawables;
}

bool TextArt::holds(char ch) const {
  for (const auto &rows : frames) {
    for (const std::string &row : rows) {
      if (row.find(ch) != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

std::vector<vn::Frame> TextArt::makeFrames(char blank) const {
  const int width = getWidth();
  const int height = getHeight();
  std::vector<vn::Frame> made;
  for (const auto &rows : frames) {
    std::string frame_str;
    for (int y = 0; y < height; y++) {
      std::string row = y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : "";
      row.resize(static_cast<std::string::size_type>(width), SPACE);
      std::replace(row.begin(), row.end(), SPACE, blank);
      frame_str += row;
    }
    made.emplace_back(width, height, frame_str);
  }
  return made;
}

} // namespace sprite_tool
