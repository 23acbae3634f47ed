// match and toString, checked against a model of the key-value syntax.
// An input is a key, a newline, then the text to parse.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FuzzEngine.h"
#include "vantrel/core/KeyValue.h"

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

/// The items of a text as the C library's tokenizer splits them: commas, then
/// colons; runs of separators yield nothing, and an element of colons alone
/// ends the parse.
Items modelParse(const std::string &text) {
  Items items;
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  std::vector<std::string> elements;
  char *element_state = nullptr;
  for (char *element = strtok_r(copy.data(), ",", &element_state); element != nullptr;
       element = strtok_r(nullptr, ",", &element_state)) {
    elements.emplace_back(element);
  }
  for (std::string &element : elements) {
    char *piece_state = nullptr;
    char *key = strtok_r(element.data(), ":", &piece_state);
    if (key == nullptr) {
      break;
    }
    char *value = strtok_r(nullptr, ":", &piece_state);
    items.emplace_back(key, value != nullptr ? value : "");
  }
  return items;
}

std::string modelLookUp(const Items &items, const std::string &key) {
  for (const auto &[item_key, value] : items) {
    if (item_key == key) {
      return value;
    }
  }
  return "";
}

/// The int at the start of `bytes`, so that every input also tries some numbers.
int numberFrom(const std::string &bytes) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof(value)));
  return static_cast<int>(value);
}

void checkToString(const std::string &bytes) {
  const int number = numberFrom(bytes);
  vn::fuzz::check(vn::toString(number) == std::to_string(number), "toString(int)");

  float real = 0;
  std::memcpy(&real, bytes.data(), std::min(bytes.size(), sizeof(real)));
  const std::string written = vn::toString(real);
  const float read_back = std::strtof(written.c_str(), nullptr);
  if (std::isnan(real)) {
    vn::fuzz::check(std::isnan(read_back), "toString(float) of NaN");
  } else if (std::isinf(real)) {
    vn::fuzz::check(read_back == real, "toString(float) of infinity");
  } else {
    // Six significant digits.
    vn::fuzz::check(std::fabs(read_back - real) <= std::fabs(real) * 1e-5f + 1e-37f,
                    "toString(float) reads back within its precision");
  }

  const char character = bytes.empty() ? '\0' : bytes[0];
  const std::string expected = character == '\0' ? "0" : std::string(1, character);
  vn::fuzz::check(vn::toString(character) == expected, "toString(char)");
  vn::fuzz::check(vn::toString(number != 0) == (number != 0 ? "true" : "false"), "toString(bool)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vn::fuzz::startEngine();
  const std::string input(reinterpret_cast<const char *>(data), size);
  const std::string::size_type newline = input.find('\n');
  const std::string key = input.substr(0, newline);
  const std::string text = newline == std::string::npos ? "" : input.substr(newline + 1);

  const Items items = modelParse(text);
  const std::string found = vn::match(text, key);
  // The model's tokenizer stops at a null character; text read from files has none.
  const bool comparable = input.find('\0') == std::string::npos;
  if (!text.empty() && comparable) {
    vn::fuzz::check(found == modelLookUp(items, key), "match finds what the model finds");
    // An empty text answers from the kept parse.
    for (const auto &item : items) {
      vn::fuzz::check(vn::match("", item.first) == modelLookUp(items, item.first),
                      "a later lookup answers from the kept parse");
    }
  }
  checkToString(input);
  return 0;
}
