# The web back-end: a page's canvas, events and WebAudio, built with emscripten
# from Debian's packages alone (no emscripten ports: they are downloaded).

set(VANTREL_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
# Every program on the engine: its loop sleeps inside ordinary calls
# (ASYNCIFY), and its canvas and audio calls are JavaScript. A page preloads
# its files (see vantrel_web_page) and keeps its saved files in IndexedDB
# (IDBFS); a program run by Node reads the disk.
target_link_options(vantrel INTERFACE
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=[vn_page_wait]
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js
  "SHELL:--js-library $<BUILD_INTERFACE:${VANTREL_WEB_DIR}/library_vantrel.js>$<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${VANTREL_CMAKE_DIR}/library_vantrel.js>")
set_property(TARGET vantrel APPEND PROPERTY INTERFACE_LINK_DEPENDS
  $<BUILD_INTERFACE:${VANTREL_WEB_DIR}/library_vantrel.js>)

# The painter lays glyphs four pixels at a time through SSE2's intrinsics,
# which emscripten turns into WebAssembly's SIMD (in every current browser
# and in Node): a full repaint of the page's picture takes a fifth less.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/../paint/PixelCanvas.cpp
  TARGET_DIRECTORY vantrel PROPERTIES COMPILE_OPTIONS "-msimd128;-msse2")
