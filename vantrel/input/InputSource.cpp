/*
 * Defines the interface's virtual destructor, which lets implementations be destroyed through an
 * InputSource pointer.
 */
#include "vantrel/input/InputSource.h"

namespace vn {

InputSource::~InputSource() = default;

} // namespace vn
