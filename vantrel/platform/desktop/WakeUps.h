#ifndef VN_WAKE_UPS_H
#define VN_WAKE_UPS_H

#include <cstdint>
#include <functional>

namespace vn {

/// How long before the end of a sleep its step is done: enough for a slow
/// round trip to the display server, little enough to come after most of
/// what the machine does between frames.
const std::int64_t STEP_BEFORE_WAKING_NANOSECONDS = 3000000;

/// Has every sleep of this thread that lasts long enough do `action`
/// STEP_BEFORE_WAKING_NANOSECONDS before it ends (see waitExactlyUntil); an
/// empty action stops it. Per thread, so that the action runs only where it
/// was set, with what that thread owns.
void stepBeforeWaking(std::function<void()> action);

/// Asks the system to end this thread's sleeps when they are due: by default
/// Linux lets a sleep end up to 50 microseconds late, to merge wake-ups, and
/// an exact wait's short lead cannot spare that. Once per thread is enough.
void askForPromptWakeUps();

} // namespace vn

#endif
