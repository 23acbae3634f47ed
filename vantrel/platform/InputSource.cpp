/*
 * Defines the destructor that lets any input source be deleted through InputSource.
 */
#include "vantrel/platform/InputSource.h"

namespace vn {

InputSource::~InputSource() = default;

} // namespace vn
