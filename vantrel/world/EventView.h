#ifndef VN_EVENT_VIEW_H
#define VN_EVENT_VIEW_H

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventView.
inline const std::string VIEW_EVENT = "vn::view";

/// Updates the view objects whose label equals `tag`: adds `value` when
/// `delta` is true, replaces their value otherwise. Game code sends it through
/// the world manager's onEvent.
class EventView : public Event {
public:
  /// An update of the view objects labelled `tag`; by default the empty tag,
  /// value 0, replacing.
  ///@{
  EventView();
  EventView(std::string tag, int value, bool delta);
  ///@}

  /// The label of the view objects to update.
  ///@{
  void setTag(std::string new_tag);
  std::string getTag() const;
  ///@}

  /// The amount added, or the new value.
  ///@{
  void setValue(int new_value);
  int getValue() const;
  ///@}

  /// True to add the value, false to replace.
  ///@{
  void setDelta(bool new_delta);
  bool getDelta() const;
  ///@}

private:
  std::string tag;
  int value;
  bool delta;
};

} // namespace vn

#endif
