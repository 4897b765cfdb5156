# install.cmake - what `cmake --install` puts under the prefix: the library with
# its soname, the headers, the console program and the help editor with their
# manual pages and desktop entry, the resources in share/zelmar, the native
# code the library loads (plug-ins, the dialogs module) in its private folder
# lib/<multiarch>/zelmar, a pkg-config file and a CMake package giving the
# imported target Zelmar::zelmar.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZELMAR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zelmar)
set(ZELMAR_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/zelmar)
set(ZELMAR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmar)

set_target_properties(zelmar PROPERTIES VERSION ${PROJECT_VERSION}.0 SOVERSION ${PROJECT_VERSION_MAJOR})
target_include_directories(zelmar INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# The installed library finds its resources from its own folder. The way from
# the library folder (lib, or lib/<multiarch> on Debian) and from the program
# folder to share/zelmar is fixed here, so any libdir the build uses works.
function(zelmar_relative_path out from to)
  file(RELATIVE_PATH path /prefix/${from} /prefix/${to})
  set(${out} ${path} PARENT_SCOPE)
endfunction()
zelmar_relative_path(ZELMAR_HOME_FROM_LIBDIR ${CMAKE_INSTALL_LIBDIR} ${ZELMAR_INSTALL_DATADIR})
zelmar_relative_path(ZELMAR_HOME_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${ZELMAR_INSTALL_DATADIR})
# Likewise the ways to the private folder of native code.
zelmar_relative_path(ZELMAR_MODULES_FROM_LIBDIR ${CMAKE_INSTALL_LIBDIR} ${ZELMAR_INSTALL_MODULEDIR})
zelmar_relative_path(ZELMAR_MODULES_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${ZELMAR_INSTALL_MODULEDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/home.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZELMAR_HOME_FROM_LIBDIR="${ZELMAR_HOME_FROM_LIBDIR}" ZELMAR_HOME_FROM_BINDIR="${ZELMAR_HOME_FROM_BINDIR}"
  ZELMAR_MODULES_FROM_LIBDIR="${ZELMAR_MODULES_FROM_LIBDIR}" ZELMAR_MODULES_FROM_BINDIR="${ZELMAR_MODULES_FROM_BINDIR}")
zelmar_relative_path(ZELMAR_BINDIR_FROM_LIBDIR ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_BINDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/host_program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZELMAR_BINDIR_FROM_LIBDIR="${ZELMAR_BINDIR_FROM_LIBDIR}")

install(TARGETS zelmar EXPORT ZelmarTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The public headers: the C interface, and the C++ one where there is one.
file(GLOB ZELMAR_PUBLIC_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/include/zelmar.h ${CMAKE_SOURCE_DIR}/include/zelmar.hpp)
install(FILES ${ZELMAR_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET zelmar_app)
  install(TARGETS zelmar_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/man/zelmar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET zelmar_lsp)
  install(TARGETS zelmar_lsp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/man/zelmar-lsp.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The Vim and Neovim files where both look without configuration (the
  # system-wide vimfiles folder, Neovim's site folder of the data folders).
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/editors/vim/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/editors/vim/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nvim/site)
endif()
if(TARGET helpeditor)
  install(TARGETS helpeditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/man/helpeditor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_SOURCE_DIR}/apps/helpeditor/zelmar-helpeditor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

# Native code the library loads with dlopen, never linked against: the
# dialogs module and the plug-ins, in the library's private folder.
if(TARGET zelmar_gui)
  install(TARGETS zelmar_gui LIBRARY DESTINATION ${ZELMAR_INSTALL_MODULEDIR})
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/Libraries/ DESTINATION ${ZELMAR_INSTALL_MODULEDIR}/Libraries OPTIONAL
  FILES_MATCHING PATTERN *.so PATTERN test EXCLUDE)

# Resources: Help, Tutorials and Data from the sources, the plug-ins' help
# files (Libraries/<name>.txt) from the build.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${ZELMAR_INSTALL_DATADIR}
  PATTERN .gitkeep EXCLUDE PATTERN .gitattributes EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Libraries/ DESTINATION ${ZELMAR_INSTALL_DATADIR}/Libraries OPTIONAL
  FILES_MATCHING PATTERN *.txt PATTERN test EXCLUDE)

# pkg-config: the prefix is found from the .pc file's own place, so the
# installed tree may be moved or installed with --prefix.
file(RELATIVE_PATH ZELMAR_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ZELMAR_PC_TO_PREFIX "${ZELMAR_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmar.pc.in ${CMAKE_BINARY_DIR}/zelmar.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zelmar.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# find_package(Zelmar): the exported target, its config and version files.
install(EXPORT ZelmarTargets NAMESPACE Zelmar:: DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZelmarConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZelmarConfig.cmake INSTALL_DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZelmarConfigVersion.cmake
  VERSION ${PROJECT_VERSION}.0 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZelmarConfig.cmake ${CMAKE_BINARY_DIR}/ZelmarConfigVersion.cmake
  DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})

# The installed tree used from both build systems. An instrumented library
# cannot be loaded by a host built without the sanitizers, so not then.
if(ZELMAR_TESTS AND NOT ZELMAR_SANITIZE)
  add_test(NAME install_and_embed COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/install_and_embed.sh
    ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/examples/host ${CMAKE_INSTALL_LIBDIR} ${ZELMAR_HOME_FROM_LIBDIR}
    ${CMAKE_COMMAND})
endif()

# The manual page keeps up with the program's command-line forms.
if(ZELMAR_TESTS AND TARGET zelmar_app)
  add_test(NAME man_page_forms COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/man_page_forms.sh
    $<TARGET_FILE:zelmar_app> ${CMAKE_SOURCE_DIR}/docs/man/zelmar.1)
  set_tests_properties(man_page_forms PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The Debian packages built from a copy of the sources, linted, installed and
# run. The packages are built from the sources in their own configuration,
# whichever build runs the test, so only one build of a suite registers it:
# the optimised one with the fast paths. Skipped without the packaging tools.
if(ZELMAR_TESTS AND NOT ZELMAR_SANITIZE AND ZELMAR_FAST_PATHS)
  add_test(NAME debian_packages COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/debian_packages.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(debian_packages PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 4 TIMEOUT 600 LABELS packaging)
endif()
