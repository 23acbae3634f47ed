#ifndef VN_EVENT_FOCUS_H
#define VN_EVENT_FOCUS_H

#include <string>

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventFocus.
inline const std::string FOCUS_EVENT = "vn::focus";

/// The window lost the focus (the keys now go to another window) or gained it
/// back; the input manager sends it to the objects registered for
/// FOCUS_EVENT, only when the focus really changed (the window starts with
/// it). A game may pause while it has no focus; the engine itself goes on
/// running.
class EventFocus : public Event {
public:
  /// An event saying the window has the focus when `focused`, else lost it.
  explicit EventFocus(bool focused = true);

  /// Whether the window has the focus now.
  bool isFocused() const;

private:
  bool focused;
};

} // namespace vn

#endif
