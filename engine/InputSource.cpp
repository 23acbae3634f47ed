#include "engine/InputSource.h"

namespace vn {

InputSource::~InputSource() = default;

} // namespace vn
