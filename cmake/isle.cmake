# Helpers that turn the folder tree into targets: one library per top folder, one test program per sub-folder.

function(isle_sources out dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER all EXCLUDE REGEX "/testing/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A library of every non-test source under dir (static or shared, as ISLE_SHARED says); an interface library while the folder holds none.
# Further arguments name sources left to a library of their own.
function(isle_add_library name dir)
  isle_sources(sources ${dir})
  if(ARGN)
    list(REMOVE_ITEM sources ${ARGN})
  endif()
  if(sources)
    add_library(${name} ${ISLE_LIBRARY_TYPE} ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

# The headers most sources include, compiled once per library when ISLE_PCH is on; the test
# programs share one header compiled with GoogleTest's, since their flags are the same.
set(ISLE_PCH_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector> "${CMAKE_SOURCE_DIR}/engine/core/game_object.h"
    "${CMAKE_SOURCE_DIR}/engine/base/event.h" "${CMAKE_SOURCE_DIR}/engine/core/log.h")

function(isle_precompile_headers)
  if(NOT ISLE_PCH)
    return()
  endif()
  foreach(library engine isle)
    get_target_property(type ${library} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${library} PRIVATE ${ISLE_PCH_HEADERS})
    endif()
  endforeach()
  add_library(isle_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_stub.cpp)
  target_link_libraries(isle_test_pch PRIVATE isle GTest::gtest GTest::gmock PkgConfig::HTTPLIB)
  target_precompile_headers(isle_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ISLE_PCH_HEADERS})
endfunction()

# One GoogleTest program per first-level sub-folder of dir that holds *_test.cpp files (or dir itself).
# Sources under a "testing/" folder are test helpers and are linked into that folder's program.
function(isle_add_tests prefix dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  set(groups "")
  foreach(t ${tests})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${dir} ${t})
    string(REGEX MATCH "^[^/]+/" group "${rel}")
    string(REPLACE "/" "" group "${group}")
    if(group STREQUAL "")
      set(group main)
    endif()
    list(APPEND groups ${group})
    list(APPEND tests_${group} ${t})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    set(target ${prefix}_${group}_test)
    file(GLOB_RECURSE helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/${group}/testing/*.cpp)
    add_executable(${target} ${tests_${group}} ${helpers})
    target_link_libraries(${target} PRIVATE ${prefix} isle GTest::gtest GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
    if(ISLE_PCH)
      target_precompile_headers(${target} REUSE_FROM isle_test_pch)
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()

# target_link_libraries with the scope an interface or a static library needs.
function(isle_link target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()
