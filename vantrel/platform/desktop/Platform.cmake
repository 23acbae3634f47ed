# The desktop back-end: a window, input and audio through SFML 2.
target_link_libraries(vantrel PUBLIC sfml-graphics sfml-window sfml-audio sfml-system)
# OpenGL itself, to finish a frame's drawing before it is shown.
find_package(OpenGL REQUIRED)
target_link_libraries(vantrel PRIVATE OpenGL::GL)
# FreeType, to tell which characters the font has, as SFML reads it.
find_package(Freetype REQUIRED)
target_link_libraries(vantrel PRIVATE Freetype::Freetype)
# Xlib, to find out whether the display can be reached before SFML tries it,
# and its shared memory extension (libXext), to put the painted picture on
# the window without OpenGL.
find_package(X11 REQUIRED)
if(NOT TARGET X11::Xext)
  message(FATAL_ERROR "libXext was not found (Debian: libxext-dev)")
endif()
target_link_libraries(vantrel PRIVATE X11::X11 X11::Xext)

# The same build plays in a text terminal too (platform/terminal/, chosen at
# run time), reading the terminal's capabilities through ncurses' libtinfo.
find_library(VANTREL_TINFO_LIBRARY NAMES tinfo REQUIRED
  DOC "ncurses' terminfo library (Debian: libtinfo-dev)")
find_path(VANTREL_TERM_INCLUDE_DIR term.h REQUIRED DOC "ncurses' term.h")
target_include_directories(vantrel SYSTEM PRIVATE ${VANTREL_TERM_INCLUDE_DIR})
# An installed engine links it by name, as its pkg-config file does.
target_link_libraries(vantrel PRIVATE
  $<BUILD_INTERFACE:${VANTREL_TINFO_LIBRARY}> $<INSTALL_INTERFACE:tinfo>)
