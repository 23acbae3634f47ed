#ifndef VN_EVENT_OUT_H
#define VN_EVENT_OUT_H

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventOut.
inline const std::string OUT_EVENT = "vn::out";

/// Sent to an object whose box has just left the world's boundary. The world
/// manager hands it straight to the object, so nobody registers for it.
class EventOut : public Event {
public:
  EventOut();
};

} // namespace vn

#endif
