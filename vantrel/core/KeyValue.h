#ifndef VN_KEY_VALUE_H
#define VN_KEY_VALUE_H

#include <string>

namespace vn {

/// Parses `text` (items "key:value,") when it is not empty and keeps the parse;
/// then returns the value of the first kept item whose key equals `key`, or "".
/// A reader parses once with the whole text and an empty key, then looks each
/// key up with an empty text. The parse is shared by every caller.
std::string match(std::string text, std::string key);

/// The number at the start of `text` as atoi reads it (leading blanks, a sign,
/// the digits up to the first other character; 0 without digits), held within
/// int's range instead of wrapping.
int toInt(const std::string &text);

/// The number at the start of `text` as atof reads it; a number beyond float's
/// range gives an infinity of its sign rather than an undefined conversion, so
/// that readers can refuse it.
float toFloat(const std::string &text);

/// A value as key-value text: an int in decimal, a float with six significant
/// digits, a bool as "true" or "false", a character as itself ("0" for the
/// null character).
///@{
std::string toString(int value);
std::string toString(float value);
std::string toString(bool value);
std::string toString(char value);
///@}

} // namespace vn

#endif
