# The desktop back-end: a window, input and audio through SFML 2.
target_link_libraries(vantrel PUBLIC sfml-graphics sfml-window sfml-audio sfml-system)
# Xlib, to find out whether the display can be reached before SFML tries it.
find_package(X11 REQUIRED)
target_link_libraries(vantrel PRIVATE X11::X11)
