# Installs the library, its headers, its data, a CMake package
# (find_package(Vantrel) gives Vantrel::vantrel) and a pkg-config file.
include(CMakePackageConfigHelpers)
# What a game linking the installed library needs of the chosen back-end.
include(${PROJECT_SOURCE_DIR}/vantrel/platform/${VANTREL_PLATFORM}/Package.cmake)

install(TARGETS vantrel EXPORT VantrelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT VantrelTargets NAMESPACE Vantrel:: DESTINATION ${VANTREL_CMAKE_DIR})
install(FILES ${VANTREL_FONT_STAGED} DESTINATION ${VANTREL_INSTALL_DATA_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VantrelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VantrelConfig.cmake INSTALL_DESTINATION ${VANTREL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantrelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VantrelConfig.cmake
  ${PROJECT_BINARY_DIR}/VantrelConfigVersion.cmake DESTINATION ${VANTREL_CMAKE_DIR})

set(VANTREL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH VANTREL_PC_TO_PREFIX /${VANTREL_PC_DIR} /)
string(REGEX REPLACE "/$" "" VANTREL_PC_TO_PREFIX ${VANTREL_PC_TO_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantrel.pc.in ${PROJECT_BINARY_DIR}/vantrel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vantrel.pc DESTINATION ${VANTREL_PC_DIR})
