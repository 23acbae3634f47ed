# vantrel_web_page(<target> [PRELOAD <path>[@<where in the page>]...])
# Makes an executable on the engine a web page: <target>.html with its .js,
# .wasm and .data, in Vantrel's page around the canvas, all in the build
# folder's pages/. The engine's font, and each PRELOAD file or folder, is
# served to the program's file reads (sprites, vn-config.txt); by default under
# its own name in the working directory, where the engine looks first.
# VANTREL_WEB_SHELL (the page around the canvas) and VANTREL_WEB_FONT name the
# files: Vantrel's build tree sets them, or its installed package.

function(vantrel_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "" PRELOAD)
  set_target_properties(${target} PROPERTIES SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pages)
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${VANTREL_WEB_SHELL}"
    -sMINIFY_HTML=0
    -sEXIT_RUNTIME=1)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VANTREL_WEB_SHELL})
  foreach(preload ${VANTREL_WEB_FONT} ${page_PRELOAD})
    if(NOT preload MATCHES "@")
      get_filename_component(name ${preload} NAME)
      set(preload "${preload}@/${name}")
    endif()
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${preload}")
  endforeach()
endfunction()
