/*
 * Splits "key:value," text into two parallel lists, answers lookups from them, and converts single
 * values to and from text. A non-empty text passed to match goes through parse, which replaces the
 * kept lists; lookUp then scans them for the key. The lists are shared, so a caller that parses
 * once and looks keys up one by one must finish before another text is parsed. The conversions
 * keep no state.
 */
#include "vantrel/core/KeyValue.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {

const int TRACE_LEVEL = 10;
const int FINE_TRACE_LEVEL = 15;
const char ITEM_SEPARATOR = ',';
const char VALUE_SEPARATOR = ':';
const int DECIMAL = 10;

/// The last text parsed, shared by every caller of match.
struct KeptParse {
  // Parallel to values: parse adds to both for each item, so one index serves a key and its value.
  std::vector<std::string> keys;
  std::vector<std::string> values;
};

KeptParse &keptParse() {
  static KeptParse parse;
  return parse;
}

/// A non-empty run of characters between separators, and where it starts.
struct Piece {
  std::string text;
  const char *start;
};

/// The non-empty runs of `text` between `separator`s: runs of separators, and
/// separators at either end, yield nothing.
std::vector<Piece> splitRuns(const std::string &text, char separator) {
  // With ',' the text "a,,b" gives "a" at offset 0 and "b" at offset 3.
  std::vector<Piece> pieces;
  std::string::size_type begin = text.find_first_not_of(separator);
  while (begin != std::string::npos) {
    std::string::size_type end = text.find(separator, begin);
    // Without a further separator the length is npos, so substr takes the rest, and the search
    // from npos below then ends the loop.
    std::string::size_type length = end == std::string::npos ? end : end - begin;
    // The start points into the buffer of the text passed in, so it holds only while that string
    // lives unchanged.
    pieces.push_back({text.substr(begin, length), text.data() + begin});
    begin = text.find_first_not_of(separator, end);
  }
  return pieces;
}

void parse(const std::string &text) {
  const LogManager &log = LogManager::getInstance();
  KeptParse &kept = keptParse();
  kept.keys.clear();
  kept.values.clear();
  // An upper bound used for the log line alone: "a:1,,b:2" logs 3 but has two elements.
  int slots = static_cast<int>(std::count(text.begin(), text.end(), ITEM_SEPARATOR)) + 1;
  log.writeLog(TRACE_LEVEL, "match(): number of elements allocated is %d", slots);

  std::vector<Piece> elements = splitRuns(text, ITEM_SEPARATOR);
  for (std::size_t n = 0; n < elements.size(); n++) {
    const Piece &element = elements[n];
    log.writeLog(TRACE_LEVEL, "\titem number %d", static_cast<int>(n));
    log.writeLog(FINE_TRACE_LEVEL, "\tp_element is '%s' (%p)", element.text.c_str(),
                 static_cast<const void *>(element.start));
    // Leading colons are skipped too, so ":5" gives the key "5" with an empty value.
    std::vector<Piece> pieces = splitRuns(element.text, VALUE_SEPARATOR);
    // An element of colons alone ends the parse; the items before it stay kept.
    if (pieces.empty()) {
      break;
    }
    log.writeLog(FINE_TRACE_LEVEL, "\ttoken is '%s' (%p)", pieces[0].text.c_str(),
                 static_cast<const void *>(pieces[0].start));
    kept.keys.push_back(pieces[0].text);
    log.writeLog(TRACE_LEVEL, "\tkey %s", kept.keys.back().c_str());
    // Only the text up to a second colon is the value.
    kept.values.push_back(pieces.size() > 1 ? pieces[1].text : "");
    log.writeLog(TRACE_LEVEL, "\tval %s", kept.values.back().c_str());
  }

  log.writeLog(TRACE_LEVEL, "match(): parsed.");
  for (std::size_t n = 0; n < kept.keys.size(); n++) {
    log.writeLog(FINE_TRACE_LEVEL, "\t%d  %s : %s", static_cast<int>(n), kept.keys[n].c_str(),
                 kept.values[n].c_str());
  }
}

std::string lookUp(const std::string &key) {
  const LogManager &log = LogManager::getInstance();
  const KeptParse &kept = keptParse();
  int item_count = static_cast<int>(kept.keys.size());
  log.writeLog(TRACE_LEVEL, "match(): Looking for match '%s' among %d items.", key.c_str(),
               item_count);
  for (int n = 0; n < item_count; n++) {
    log.writeLog(FINE_TRACE_LEVEL, "match(): %d: %s == %s?", n, kept.keys[n].c_str(), key.c_str());
    // Kept keys are never empty, so an empty key matches nothing and the parsing call returns "".
    if (kept.keys[n] == key) {
      return kept.values[n];
    }
  }
  return "";
}

} // namespace

std::string match(std::string text, std::string key) {
  LogManager::getInstance().writeLog(TRACE_LEVEL, "match(\"%s\", \"%s\")", text.c_str(),
                                     key.c_str());
  // An empty text keeps the last parse, so readers can look keys up one by one.
  if (!text.empty()) {
    parse(text);
  }
  return lookUp(key);
}

int toInt(const std::string &text) {
  // strtol stops at long's limits by itself; the clamp covers a long wider than int, where
  // "99999999999" becomes 2147483647.
  const long value = std::strtol(text.c_str(), nullptr, DECIMAL);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float toFloat(const std::string &text) {
  const double value = std::strtod(text.c_str(), nullptr);
  // "1e39" is finite as a double but above FLT_MAX, so it takes this branch. Infinities and NaN
  // skip it, as the cast carries them over.
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
    return value > 0 ? HUGE_VALF : -HUGE_VALF;
  }
  return static_cast<float>(value);
}

std::string toString(int value) {
  return std::to_string(value);
}

std::string toString(float value) {
  char text[32];
  // Six digits do not always restore the number: 1234567 is written as "1.23457e+06".
  std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
  return text;
}

std::string toString(bool value) {
  return value ? "true" : "false";
}

std::string toString(char value) {
  return value == '\0' ? "0" : std::string(1, value);
}

} // namespace vn
