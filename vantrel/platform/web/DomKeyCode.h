#ifndef VN_PLATFORM_WEB_DOM_KEY_CODE_H
#define VN_PLATFORM_WEB_DOM_KEY_CODE_H

#include <string>

#include "vantrel/platform/KeyCode.h"

namespace vn {

/// The key that a page's keyboard event names by its `code` ("KeyA",
/// "ArrowLeft", "Space", ...): the key's place on a US layout, as KeyCode
/// counts it; UNKNOWN for a code it has no name for.
KeyCode keyCodeFromDomCode(const std::string &dom_code);

} // namespace vn

#endif
