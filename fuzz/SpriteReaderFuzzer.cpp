// The sprite file reader, checked against a small model of the format.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"

namespace {

const char *const LABEL = "fuzzed";

/// What a sprite file should give, worked out independently of the reader.
struct ModelSprite {
  int width = 0;
  int height = 0;
  vn::Color color = vn::DEFAULT_COLOR;
  std::vector<std::string> frames;
};

/// Lines ended by a newline, without it and without one carriage return before
/// it; text after the last newline is no line.
std::vector<std::string> completeLines(const std::string &text) {
  std::vector<std::string> lines;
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
    value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL << 40);
  }
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

vn::Color modelColor(const std::string &name) {
  const char *const names[] = {"black", "red",     "green", "yellow",
                               "blue",  "magenta", "cyan",  "white"};
  for (int value = vn::BLACK; value <= vn::WHITE; value++) {
    if (name == names[value]) {
      return static_cast<vn::Color>(value);
    }
  }
  return vn::DEFAULT_COLOR;
}

class ModelReader {
public:
  explicit ModelReader(const std::string &text) : lines(completeLines(text)) {}

  std::optional<ModelSprite> read() {
    std::optional<std::string> frames = header("frames");
    std::optional<std::string> width = frames ? header("width") : std::nullopt;
    std::optional<std::string> height = width ? header("height") : std::nullopt;
    std::optional<std::string> color = height ? header("color") : std::nullopt;
    if (!color || leadingNumber(*frames) < 1 || leadingNumber(*width) < 1 ||
        leadingNumber(*height) < 1 || color->empty()) {
      return std::nullopt;
    }
    ModelSprite sprite;
    sprite.width = leadingNumber(*width);
    sprite.height = leadingNumber(*height);
    sprite.color = modelColor(*color);
    for (int frame = 0; frame < leadingNumber(*frames); frame++) {
      std::string picture;
      for (int row = 0; row < sprite.height; row++) {
        const std::string *line = next();
        if (line == nullptr || line->size() != static_cast<size_t>(sprite.width)) {
          return std::nullopt;
        }
        picture += *line;
      }
      const std::string *end = next();
      if (end == nullptr || *end != "end") {
        return std::nullopt;
      }
      sprite.frames.push_back(picture);
    }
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
    return line->size() > keyword.size() ? line->substr(keyword.size() + 1) : "";
  }

  std::vector<std::string> lines;
  size_t at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vn::fuzz::startEngine();
  const std::string path = vn::fuzz::writeScratchFile("fuzzed-spr.txt", data, size);
  vn::ResourceManager &resources = vn::ResourceManager::getInstance();
  const int result = resources.loadSprite(path, LABEL);
  const std::optional<ModelSprite> expected =
      ModelReader(std::string(reinterpret_cast<const char *>(data), size)).read();

  vn::fuzz::check((result == 0) == expected.has_value(), "the file loads as the model says");
  const vn::Sprite *sprite = resources.getSprite(LABEL);
  vn::fuzz::check((sprite != nullptr) == expected.has_value(), "only a loaded sprite is kept");
  if (sprite == nullptr) {
    return 0;
  }
  vn::fuzz::check(sprite->getWidth() == expected->width, "width");
  vn::fuzz::check(sprite->getHeight() == expected->height, "height");
  vn::fuzz::check(sprite->getColor() == expected->color, "colour");
  vn::fuzz::check(sprite->getFrameCount() == static_cast<int>(expected->frames.size()),
                  "frame count");
  for (int index = 0; index < sprite->getFrameCount(); index++) {
    vn::fuzz::check(sprite->getFrame(index).getString() == expected->frames[index], "frame");
  }
  resources.unloadSprite(LABEL);
  return 0;
}
