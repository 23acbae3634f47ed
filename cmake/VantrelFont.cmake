# The engine draws with "vn-font.ttf". A copy of DejaVu Sans Mono Bold (free to
# redistribute) is staged in the build tree and installed in the data folder,
# where the engine looks when the working directory has none. Another font can
# be given with -DVANTREL_FONT_SOURCE=<file.ttf>.
find_file(VANTREL_FONT_SOURCE DejaVuSansMono-Bold.ttf
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES truetype/dejavu dejavu
  # A file read at build time, from the building machine also when cross-compiling.
  NO_CMAKE_FIND_ROOT_PATH
  DOC "The TrueType font installed as the engine's default font"
  REQUIRED)

set(VANTREL_FONT_NAME vn-font.ttf)
set(VANTREL_BUILD_DATA_DIR ${PROJECT_BINARY_DIR}/share/vantrel)
set(VANTREL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vantrel)
set(VANTREL_FONT_STAGED ${VANTREL_BUILD_DATA_DIR}/${VANTREL_FONT_NAME})
configure_file(${VANTREL_FONT_SOURCE} ${VANTREL_FONT_STAGED} COPYONLY)
