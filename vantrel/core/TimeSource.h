#ifndef VN_TIME_SOURCE_H
#define VN_TIME_SOURCE_H

namespace vn {

/// Where the game loop reads the time and sleeps. The system source is the
/// real one; tests substitute their own.
class TimeSource {
public:
  virtual ~TimeSource();

  /// Microseconds since the start of the current UTC hour, at millisecond
  /// resolution, in 32-bit arithmetic that wraps after minute 35.
  virtual int now() const = 0;

  /// Sleeps for `milliseconds`; returns at once for 0 or less.
  virtual void sleep(int milliseconds) = 0;

  /// Sleeps for about `milliseconds` right before a picture is shown: a
  /// source whose display shows pictures on a beat of its own may end the
  /// sleep on the beat nearest, and one of 0 milliseconds on the next. True
  /// when the beat ended it: it lasted the beat's time, no oversleep to make
  /// up. As sleep, and false, unless overridden.
  virtual bool sleepBeforeShowing(int milliseconds);

  /// The operating system's source, one for the whole program.
  static TimeSource &system();
};

} // namespace vn

#endif
