// Object::deserialize of any text, then serialize and a world update.

#include "ObjectTextFuzzing.h"
#include "vantrel/world/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  return vn::fuzz::fuzzObjectText<vn::Object>(data, size);
}
