#ifndef VN_PROMPT_WAKE_UPS_H
#define VN_PROMPT_WAKE_UPS_H

namespace vn {

/// Asks the system to end this thread's sleeps when they are due: by default
/// Linux lets a sleep end up to 50 microseconds late, to merge wake-ups, and
/// an exact wait's short lead cannot spare that. Once per thread is enough.
void askForPromptWakeUps();

} // namespace vn

#endif
