#ifndef VN_PLATFORM_WEB_PAGE_EVENT_LISTENERS_H
#define VN_PLATFORM_WEB_PAGE_EVENT_LISTENERS_H

namespace vn {

class PageInputSource;

/// Feeds a PageInputSource from the page while it lives: keys and focus from
/// the whole page, the mouse from the canvas (positions in its pixels).
class PageEventListeners {
public:
  /// Listens for `source`, which must outlive the listeners, to the page and
  /// to the canvas that `canvas_selector` names.
  PageEventListeners(PageInputSource &source, const char *canvas_selector);
  ~PageEventListeners();
  PageEventListeners(const PageEventListeners &) = delete;
  PageEventListeners &operator=(const PageEventListeners &) = delete;

private:
  void listen(void *user_data);

  const char *canvas_selector;
};

} // namespace vn

#endif
