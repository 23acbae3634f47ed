#ifndef VN_KEY_VALUE_H
#define VN_KEY_VALUE_H

#include <string>

namespace vn {

/// Parses `text` (items "key:value,") when it is not empty and keeps the parse;
/// then returns the value of the first kept item whose key equals `key`, or "".
std::string match(std::string text, std::string key);

std::string toString(int value);
std::string toString(float value);
std::string toString(bool value);

/// The character itself, or "0" for the null character.
std::string toString(char value);

} // namespace vn

#endif
