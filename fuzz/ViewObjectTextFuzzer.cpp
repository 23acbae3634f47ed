// ViewObject::deserialize of any text, then serialize and a world update.

#include "ObjectTextFuzzing.h"
#include "vantrel/world/ViewObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  return vn::fuzz::fuzzObjectText<vn::ViewObject>(data, size);
}
