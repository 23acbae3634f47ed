# What the installed desktop back-end needs: find_package lines for the CMake
# package, and the pkg-config requirements.
set(VANTREL_PACKAGE_DEPENDENCIES "find_dependency(SFML 2.5 COMPONENTS graphics window audio system)
find_dependency(X11)
find_dependency(OpenGL)
find_dependency(Freetype)")
set(VANTREL_PC_REQUIRES
  "sfml-graphics >= 2.5 sfml-window >= 2.5 sfml-audio >= 2.5 sfml-system >= 2.5 x11 xext gl freetype2 tinfo")
