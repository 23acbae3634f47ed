#ifndef VN_PLATFORM_WEB_DOM_KEY_CODE_H
#define VN_PLATFORM_WEB_DOM_KEY_CODE_H

#include <string>

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// The key that a page's keyboard event names by its `code` ("KeyA",
/// "ArrowLeft", "Space", ...): the key's place on a US layout, as KeyCode
/// counts it; UNKNOWN for a code it has no name for.
KeyCode keyCodeFromDomCode(const std::string &dom_code);

/// The character a page's keyboard event types, from its `key`: the one code
/// point a printable key gives ("a", "A", "é"); 0 for a named key ("Enter",
/// "Backspace"), a control character or anything that is not one character
/// of UTF-8.
char32_t typedCharacterFromDomKey(const std::string &dom_key);

} // namespace vn

#endif
