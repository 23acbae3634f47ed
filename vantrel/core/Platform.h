#ifndef VN_PLATFORM_H
#define VN_PLATFORM_H

#include <string>

namespace vn {

/// Answer of the timer-resolution calls when a period cannot be granted.
const int TIMER_PERIOD_REFUSED = 97;

/// Microseconds since the start of the current UTC hour, at millisecond
/// resolution: minute * 60 000 000 + second * 1 000 000 + millisecond * 1 000,
/// wrapped to 32 bits.
int readHourMicroseconds();

/// Sleeps the calling thread for `milliseconds` and up to the next millisecond
/// tick of the clock that readHourMicroseconds() reads, as a 1 ms system timer
/// does; returns at once for 0 or less.
void sleepMilliseconds(int milliseconds);

/// Ask for and give back a timer resolution of `milliseconds`; 0 when granted,
/// TIMER_PERIOD_REFUSED otherwise.
///@{
int beginTimerPeriod(int milliseconds);
int endTimerPeriod(int milliseconds);
///@}

/// Whether the window system's display can be reached; a window library may
/// abort the program when it cannot. `display_name` names the display tried.
bool canOpenDisplay(std::string &display_name);

} // namespace vn

#endif
