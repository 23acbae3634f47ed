#ifndef VN_SYSTEM_TIME_SOURCE_H
#define VN_SYSTEM_TIME_SOURCE_H

#include "vantrel/core/TimeSource.h"

namespace vn {

/// The operating system's wall clock and sleep (see Platform.h).
class SystemTimeSource : public TimeSource {
public:
  int now() const override;
  void sleep(int milliseconds) override;
  /// On the platform's display beat (see sleepBeforeShowingMilliseconds).
  bool sleepBeforeShowing(int milliseconds) override;
};

} // namespace vn

#endif
