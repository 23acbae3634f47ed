/*
 * Turns dice notation into a count, sides and a modifier, from which rolls and their bounds are
 * computed. parse() goes through the text once, left to right, sharing one position with
 * readNumber(), and each failure returns through refuse(). The constructor stores its arguments
 * unchecked, so the ranges hold because parse() tests them first.
 */
#include "vantrel/grid/Dice.h"

#include <cctype>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/Random.h"

namespace vn {

namespace {

/// Reads the digits at `at` as a number up to `limit`, moving `at` past them;
/// false when there are none or the number is larger.
bool readNumber(const std::string &text, std::size_t &at, int limit, int &number) {
  const std::size_t start = at;
  long long value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at] - '0');
    // Tested after each digit, so a long run of digits stops here before value can overflow.
    if (value > limit) {
      return false;
    }
    at++;
  }
  number = static_cast<int>(value);
  return at > start;
}

std::optional<Dice> refuse(const std::string &text) {
  LogManager::getInstance().writeLog(
      "Dice::parse(): refused \"%s\": dice are written NdS, NdS+M or NdS-M, with N from 1 to %d, "
      "S from 1 to %d and M up to %d",
      text.c_str(), Dice::MAX_COUNT, Dice::MAX_SIDES, Dice::MAX_MODIFIER);
  return std::nullopt;
}

} // namespace

std::optional<Dice> Dice::parse(const std::string &text) {
  std::size_t at = 0;
  int count = 1;
  // Without a leading digit, readNumber() is skipped and count stays 1, so "d6" is one die.
  if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
      !readNumber(text, at, MAX_COUNT, count)) {
    return refuse(text);
  }
  if (at == text.size() || (text[at] != 'd' && text[at] != 'D')) {
    return refuse(text);
  }
  at++;
  int sides = 0;
  if (!readNumber(text, at, MAX_SIDES, sides)) {
    return refuse(text);
  }
  int modifier = 0;
  if (at < text.size()) {
    const bool negative = text[at] == '-';
    if (!negative && text[at] != '+') {
      return refuse(text);
    }
    at++;
    // Text left after the modifier is refused too, as in "2d6+1x".
    if (!readNumber(text, at, MAX_MODIFIER, modifier) || at != text.size()) {
      return refuse(text);
    }
    modifier = negative ? -modifier : modifier;
  }
  // readNumber() checks the upper limit alone, so "0d6" and "2d0" get this far.
  if (count < 1 || sides < 1) {
    return refuse(text);
  }
  return Dice(count, sides, modifier);
}

Dice::Dice(int count, int sides, int modifier) : count(count), sides(sides), modifier(modifier) {}

int Dice::roll(Random &random) const {
  int sum = modifier;
  for (int die = 0; die < count; die++) {
    sum += random.range(1, sides);
  }
  return sum;
}

int Dice::getMinimum() const {
  return count + modifier;
}

int Dice::getMaximum() const {
  // At the limits this is 1000 * 1000000 + 1000000000 = 2000000000, which still fits a 32-bit int.
  return count * sides + modifier;
}

int Dice::getCount() const {
  return count;
}

int Dice::getSides() const {
  return sides;
}

int Dice::getModifier() const {
  return modifier;
}

} // namespace vn
