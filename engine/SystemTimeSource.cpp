/*
 * Passes the engine's time readings and sleeps straight to the platform's functions.
 */
#include "engine/SystemTimeSource.h"

#include "engine/Platform.h"

namespace vn {

int SystemTimeSource::now() const {
  return readHourMicroseconds();
}

void SystemTimeSource::sleep(int milliseconds) {
  sleepMilliseconds(milliseconds);
}

} // namespace vn
