#ifndef VN_EVENT_VIEW_H
#define VN_EVENT_VIEW_H

#include "vantrel/core/Event.h"

namespace vn {

inline const std::string VIEW_EVENT = "vn::view";

/// Updates the view objects whose label equals `tag`: adds `value` when
/// `delta` is true, replaces their value otherwise.
class EventView : public Event {
public:
  EventView();
  EventView(std::string tag, int value, bool delta);

  void setTag(std::string new_tag);
  std::string getTag() const;
  void setValue(int new_value);
  int getValue() const;
  void setDelta(bool new_delta);
  bool getDelta() const;

private:
  std::string tag;
  int value;
  bool delta;
};

} // namespace vn

#endif
