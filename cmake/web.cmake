# web.cmake - the library as a WebAssembly module for browsers and node
# (emscripten): the core, front end, evaluator, builtins, exports and console,
# with the browser's platform files (src/platform/web/) in place of the Linux
# ones of the same name. Builds zelmar.js + zelmar.wasm, and the script tests'
# runner for node.

# ZELMAR_SOURCES (CMakeLists.txt) holds every source, the browser's too: each
# browser file takes the place of the Linux one of its name.
set(ZELMAR_WEB_PLATFORM_SOURCES ${ZELMAR_SOURCES})
list(FILTER ZELMAR_WEB_PLATFORM_SOURCES INCLUDE REGEX "/src/platform/web/")
list(FILTER ZELMAR_SOURCES EXCLUDE REGEX "/src/platform/web/")
foreach(source ${ZELMAR_WEB_PLATFORM_SOURCES})
  get_filename_component(name ${source} NAME)
  list(REMOVE_ITEM ZELMAR_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/${name})
endforeach()
# The library home differs between the module and the test runner: its file
# is compiled into each with its own folder.
set(ZELMAR_WEB_HOME_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/web/home.cpp)
list(REMOVE_ITEM ZELMAR_WEB_PLATFORM_SOURCES ${ZELMAR_WEB_HOME_SOURCE})

# Exceptions stay on: running out of memory reaches the run as std::bad_alloc.
# WebAssembly's own exceptions cost nothing until one is thrown (emscripten's
# JavaScript ones made every call that might throw a call out to JavaScript:
# fib(25) took 1.8 times as long). Link-time optimisation inlines across
# files, as natively: a tenth off the classic programs.
set(ZELMAR_WEB_FLAGS -fwasm-exceptions -flto)
add_library(zelmar_objects OBJECT ${ZELMAR_SOURCES} ${ZELMAR_WEB_PLATFORM_SOURCES})
target_include_directories(zelmar_objects PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include)
target_compile_definitions(zelmar_objects PRIVATE ZELMAR_BUILDING)
target_compile_options(zelmar_objects PRIVATE ${ZELMAR_WEB_FLAGS})

# Every Zelmar* function of the header is exported from the module.
file(STRINGS ${CMAKE_SOURCE_DIR}/include/zelmar.h ZELMAR_DECLARATIONS REGEX "^ZELMAR_API ")
set(ZELMAR_WEB_EXPORTS _malloc _free)
foreach(line ${ZELMAR_DECLARATIONS})
  if(line MATCHES "(Zelmar[A-Za-z0-9_]*)\\(")
    list(APPEND ZELMAR_WEB_EXPORTS _${CMAKE_MATCH_1})
  endif()
endforeach()
list(JOIN ZELMAR_WEB_EXPORTS "," ZELMAR_WEB_EXPORT_LIST)

# What every module of the build links with. Recursion is stopped by the
# count of calls open (src/core/call_depth.h), the same in every build; the
# stacks are there to hold that many. The engine's stack holds the frames
# themselves and is fixed: a worker's in Chromium (about 500 KB) is about
# half of node's, and ran out at 298 levels of recursion inside a for loop,
# the costliest ordinary form (577 plain calls; node: 516 and 995). The
# module's own stack holds what the frames keep in memory, up to 9 KB a
# level (inside a for loop; a plain call 3.2 KB): 3 MB holds the limit's
# 250 levels with a third to spare, so that the count, not a stack, stops
# them. The stack check stays for the nesting that is no call.
set(ZELMAR_WEB_LINK_FLAGS
  -fwasm-exceptions
  -flto
  -sMODULARIZE=1
  -sALLOW_MEMORY_GROWTH=1
  -sMAXIMUM_MEMORY=2GB
  -sTOTAL_STACK=3MB
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS)

# The library module (no entry of its own: the host calls it): the examples and the library's resources (help,
# tutorials, options) in its in-memory file system.
add_executable(zelmar ${ZELMAR_WEB_HOME_SOURCE} $<TARGET_OBJECTS:zelmar_objects>)
target_include_directories(zelmar PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include)
target_compile_options(zelmar PRIVATE ${ZELMAR_WEB_FLAGS})
target_link_options(zelmar PRIVATE ${ZELMAR_WEB_LINK_FLAGS}
  --no-entry
  -sEXPORT_NAME=createZelmar
  -sENVIRONMENT=web,worker,node
  -sEXPORTED_FUNCTIONS=${ZELMAR_WEB_EXPORT_LIST}
  --embed-file=${CMAKE_SOURCE_DIR}/resources@/zelmar
  --embed-file=${CMAKE_SOURCE_DIR}/examples/tour.zs@/home/examples/tour.zs
  --embed-file=${CMAKE_SOURCE_DIR}/bench/programs/real@/home/examples/classic)
set_target_properties(zelmar PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The script tests in node, reading the tests' folder of the source tree
# through node's own file system. GoogleTest from the Debian source package.
set(ZELMAR_GTEST_SOURCE /usr/src/googletest/googletest)
if(ZELMAR_TESTS AND EXISTS ${ZELMAR_GTEST_SOURCE}/src/gtest-all.cc)
  add_library(web_gtest STATIC ${ZELMAR_GTEST_SOURCE}/src/gtest-all.cc ${ZELMAR_GTEST_SOURCE}/src/gtest_main.cc)
  target_include_directories(web_gtest PUBLIC ${ZELMAR_GTEST_SOURCE}/include PRIVATE ${ZELMAR_GTEST_SOURCE})
  target_compile_options(web_gtest PRIVATE ${ZELMAR_WEB_FLAGS})
  add_executable(web_script_tests ${CMAKE_SOURCE_DIR}/tests/unit/test_scripts.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/fresh_library.cpp ${ZELMAR_WEB_HOME_SOURCE} $<TARGET_OBJECTS:zelmar_objects>)
  target_include_directories(web_script_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include
    ${CMAKE_SOURCE_DIR}/tests/unit)
  target_compile_definitions(web_script_tests PRIVATE ZELMAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZELMAR_WEB_HOME="${CMAKE_SOURCE_DIR}/resources")
  target_compile_options(web_script_tests PRIVATE ${ZELMAR_WEB_FLAGS})
  target_link_libraries(web_script_tests PRIVATE web_gtest)
  target_link_options(web_script_tests PRIVATE ${ZELMAR_WEB_LINK_FLAGS} -sENVIRONMENT=node -sNODERAWFS=1
    -sEXIT_RUNTIME=1 -sMODULARIZE=0 -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(web_script_tests PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
