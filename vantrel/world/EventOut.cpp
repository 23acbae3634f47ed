/*
 * Tags a plain Event as OUT_EVENT; the type is all it adds.
 */
#include "vantrel/world/EventOut.h"

namespace vn {

EventOut::EventOut() {
  setType(OUT_EVENT);
}

} // namespace vn
