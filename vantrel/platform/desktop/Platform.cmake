# The desktop back-end: a window, input and audio through SFML 2.
target_link_libraries(vantrel PUBLIC sfml-graphics sfml-window sfml-audio sfml-system)
# OpenGL itself, to finish a frame's drawing before it is shown.
find_package(OpenGL REQUIRED)
target_link_libraries(vantrel PRIVATE OpenGL::GL)
# FreeType, to tell which characters the font has, as SFML reads it.
find_package(Freetype REQUIRED)
target_link_libraries(vantrel PRIVATE Freetype::Freetype)
# Xlib, to find out whether the display can be reached before SFML tries it.
find_package(X11 REQUIRED)
target_link_libraries(vantrel PRIVATE X11::X11)

