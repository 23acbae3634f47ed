#ifndef VN_FUZZ_OBJECT_TEXT_FUZZING_H
#define VN_FUZZ_OBJECT_TEXT_FUZZING_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzEngine.h"
#include "vantrel/world/WorldManager.h"

namespace vn::fuzz {

/// What a new object of type T writes after reading `text`; the object stays
/// in the world for the caller.
template <class T> std::string readAndWrite(const std::string &text, T *&object) {
  object = new T;
  object->deserialize(text);
  return object->serialize(true);
}

/// Reads `data` into a new object of type T and writes it. What it writes may
/// differ from the input (a view object's location places it, a centred
/// sprite sizes its box), but once written, the text must read back as itself.
/// Then the world moves and draws the first object.
template <class T> int fuzzObjectText(const uint8_t *data, size_t size) {
  startEngine();
  WorldManager &world = WorldManager::getInstance();
  T *object = nullptr;
  const std::string written =
      readAndWrite(std::string(reinterpret_cast<const char *>(data), size), object);
  check(std::isfinite(object->getXVelocity()) && std::isfinite(object->getYVelocity()),
        "velocities stay finite");

  T *copy = nullptr;
  T *second_copy = nullptr;
  const std::string normalised = readAndWrite(written, copy);
  const std::string rewritten = readAndWrite(normalised, second_copy);
  if (rewritten != normalised) {
    std::fprintf(stderr, "written:   %s\nrewritten: %s\n", normalised.c_str(), rewritten.c_str());
  }
  check(rewritten == normalised, "written text reads back as itself");
  world.markForDelete(copy);
  world.markForDelete(second_copy);
  world.update(); // deletes the copies before the object moves alone

  world.update();
  world.draw();
  object->serialize(false);
  world.markForDelete(object);
  world.update();
  return 0;
}

} // namespace vn::fuzz

#endif
