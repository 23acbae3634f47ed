#ifndef VN_PLATFORM_SYSTEM_CLOCK_H
#define VN_PLATFORM_SYSTEM_CLOCK_H

namespace vn {

/// Answer of the timer-resolution calls when a period cannot be granted.
const int TIMER_PERIOD_REFUSED = 97;

/// Microseconds since the start of the current UTC hour, at millisecond
/// resolution: minute * 60 000 000 + second * 1 000 000 + millisecond * 1 000,
/// wrapped to 32 bits.
int readHourMicroseconds();

/// Sleeps the calling thread for `milliseconds` and up to the next millisecond
/// tick of the clock that readHourMicroseconds() reads, as a 1 ms system timer
/// does; returns at once for 0 or less. The desktop's returns as the system
/// wakes the thread after the tick, a fraction of a millisecond later.
void sleepMilliseconds(int milliseconds);

/// Sleeps for about `milliseconds` before the game loop shows a picture; true
/// when the display's refresh ended it. The desktop's sleeps as
/// sleepMilliseconds does but returns on the tick itself, reading the clock
/// for the last fraction of a millisecond, and false (the window shows a
/// picture as it is handed over); 0 milliseconds sleeps to the next
/// millisecond tick, as the readings of readHourMicroseconds() tick: a
/// frame's deadline is a tick. A page's ends
/// in the display's refresh nearest to the milliseconds' end (0 milliseconds:
/// the next), and the picture put on the canvas then is painted in that
/// refresh; where the page gets no refreshes (a hidden tab) it sleeps as
/// sleepMilliseconds does.
bool sleepBeforeShowingMilliseconds(int milliseconds);

/// Ask for and give back a timer resolution of `milliseconds`; 0 when granted,
/// TIMER_PERIOD_REFUSED otherwise.
///@{
int beginTimerPeriod(int milliseconds);
int endTimerPeriod(int milliseconds);
///@}

} // namespace vn

#endif
