#include "vantrel/platform/web/PageEventListeners.h"

#include <emscripten/html5.h>

#include "vantrel/platform/web/DomKeyCode.h"
#include "vantrel/platform/web/PageInputSource.h"

namespace vn {

namespace {

// Listeners are called by the page, outside the game's own calls.
const EM_BOOL ON_BUBBLING = EM_FALSE;

PageInputSource &sourceOf(void *user_data) {
  return *static_cast<PageInputSource *>(user_data);
}

// The browser keeps the function keys (reload, full screen, its tools);
// every other key the engine knows is the game's alone, so that Space and
// the arrows do not scroll the page.
bool keepsDefault(KeyCode key) {
  return key == KeyCode::UNKNOWN || (key >= KeyCode::F1 && key <= KeyCode::F15);
}

// A shortcut of the system or the browser types nothing.
bool typesText(const EmscriptenKeyboardEvent *event) {
  return !event->ctrlKey && !event->metaKey;
}

EM_BOOL onKey(int event_type, const EmscriptenKeyboardEvent *event, void *user_data) {
  const KeyCode key = keyCodeFromDomCode(event->code);
  const bool pressed = event_type == EMSCRIPTEN_EVENT_KEYDOWN;
  const bool repeated = event->repeat != 0;
  if (key != KeyCode::UNKNOWN) {
    sourceOf(user_data).onKey(key, pressed, repeated);
  }
  if (pressed && typesText(event)) {
    sourceOf(user_data).onText(typedCharacterFromDomKey(event->key), repeated);
  }
  return keepsDefault(key) ? EM_FALSE : EM_TRUE;
}

// The page numbers buttons left, middle, right, back, forward.
PointerButton buttonFromDom(unsigned short dom_button) {
  const PointerButton BUTTONS[] = {PointerButton::LEFT, PointerButton::MIDDLE, PointerButton::RIGHT,
                                   PointerButton::EXTRA_1, PointerButton::EXTRA_2};
  return dom_button < static_cast<int>(PointerButton::COUNT) ? BUTTONS[dom_button]
                                                             : PointerButton::LEFT;
}

PixelPoint pointerOf(const EmscriptenMouseEvent *event) {
  return {static_cast<int>(event->targetX), static_cast<int>(event->targetY)};
}

EM_BOOL onMouseButton(int event_type, const EmscriptenMouseEvent *event, void *user_data) {
  sourceOf(user_data).onButton(buttonFromDom(event->button),
                               event_type == EMSCRIPTEN_EVENT_MOUSEDOWN, pointerOf(event));
  return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent *event, void *user_data) {
  sourceOf(user_data).onPointerMoved(pointerOf(event));
  return EM_FALSE;
}

EM_BOOL onFocus(int event_type, const EmscriptenFocusEvent *, void *user_data) {
  if (event_type == EMSCRIPTEN_EVENT_BLUR) {
    sourceOf(user_data).onFocusLost();
  } else {
    sourceOf(user_data).onFocusGained();
  }
  return EM_FALSE;
}

// A hidden tab gets no key releases either.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent *event, void *user_data) {
  if (event->hidden) {
    sourceOf(user_data).onFocusLost();
  }
  return EM_FALSE;
}

} // namespace

PageEventListeners::PageEventListeners(PageInputSource &source, const char *new_canvas_selector)
    : canvas_selector(new_canvas_selector) {
  listen(&source);
}

PageEventListeners::~PageEventListeners() {
  listen(nullptr);
}

// With no source, takes every listener off again.
void PageEventListeners::listen(void *user_data) {
  const bool on = user_data != nullptr;
  const char *page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(page, user_data, ON_BUBBLING, on ? onKey : nullptr);
  emscripten_set_keyup_callback(page, user_data, ON_BUBBLING, on ? onKey : nullptr);
  emscripten_set_blur_callback(page, user_data, ON_BUBBLING, on ? onFocus : nullptr);
  emscripten_set_focus_callback(page, user_data, ON_BUBBLING, on ? onFocus : nullptr);
  emscripten_set_visibilitychange_callback(user_data, ON_BUBBLING, on ? onVisibility : nullptr);
  emscripten_set_mousedown_callback(canvas_selector, user_data, ON_BUBBLING,
                                    on ? onMouseButton : nullptr);
  emscripten_set_mouseup_callback(canvas_selector, user_data, ON_BUBBLING,
                                  on ? onMouseButton : nullptr);
  emscripten_set_mousemove_callback(canvas_selector, user_data, ON_BUBBLING,
                                    on ? onMouseMove : nullptr);
}

} // namespace vn
