# What the installed web back-end gives a game: no libraries to find, but the
# page's pieces (the JavaScript library, the page shell and vantrel_web_page())
# beside the CMake package, and the font from the data folder.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/library_vantrel.js ${VANTREL_WEB_SHELL}
  ${PROJECT_SOURCE_DIR}/cmake/VantrelWebPage.cmake DESTINATION ${VANTREL_CMAKE_DIR})
set(VANTREL_PACKAGE_DEPENDENCIES "set(VANTREL_WEB_SHELL \${CMAKE_CURRENT_LIST_DIR}/shell.html)
set(VANTREL_WEB_FONT \${PACKAGE_PREFIX_DIR}/${VANTREL_INSTALL_DATA_DIR}/${VANTREL_FONT_NAME})
include(\${CMAKE_CURRENT_LIST_DIR}/VantrelWebPage.cmake)")
set(VANTREL_PC_REQUIRES "")
