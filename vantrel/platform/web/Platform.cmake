# The web back-end: a page's canvas, events and WebAudio, built with emscripten
# from Debian's packages alone (no emscripten ports: they are downloaded).
find_path(VANTREL_STB_INCLUDE_DIR stb_truetype.h
  PATHS /usr/include/stb
  NO_CMAKE_FIND_ROOT_PATH
  DOC "stb_truetype, which rasterises the font's glyphs"
  REQUIRED)
target_include_directories(vantrel SYSTEM PRIVATE ${VANTREL_STB_INCLUDE_DIR})

set(VANTREL_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
# Every program on the engine: its loop sleeps inside ordinary calls
# (ASYNCIFY), and its canvas and audio calls are JavaScript. A page preloads
# its files (see vantrel_web_page); a program run by Node reads the disk.
target_link_options(vantrel INTERFACE
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=[vn_page_wait]
  -sALLOW_MEMORY_GROWTH=1
  "SHELL:--js-library $<BUILD_INTERFACE:${VANTREL_WEB_DIR}/library_vantrel.js>$<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${VANTREL_CMAKE_DIR}/library_vantrel.js>")
set_property(TARGET vantrel APPEND PROPERTY INTERFACE_LINK_DEPENDS
  $<BUILD_INTERFACE:${VANTREL_WEB_DIR}/library_vantrel.js>)
