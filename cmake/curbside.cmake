# curbside_library(<target> [DEPS ...]): a static library of every .cpp in the current
# folder and its subfolders, headers reached as "engine/core/scene.h" from the source root.
function(curbside_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  curbside_shared_pch(${target})
endfunction()

# curbside_shared_pch(<target>...): compile with the core's precompiled header instead of
# building a copy of it per target (each copy is over 100 MB).
function(curbside_shared_pch)
  foreach(target ${ARGN})
    if(NOT target STREQUAL engine_core)
      target_precompile_headers(${target} REUSE_FROM engine_core)
    endif()
  endforeach()
endfunction()

# curbside_test(<target> [ALL_TYPES] [DEPS ...]): one GoogleTest program of every .cpp in the
# folder; ALL_TYPES registers every component type first, as the game does at launch.
function(curbside_test target)
  cmake_parse_arguments(ARG "ALL_TYPES" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_ALL_TYPES)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/register_all_types.cpp)
  endif()
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/headless_env.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  curbside_shared_pch(${target})
  target_compile_definitions(${target} PRIVATE
    CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" CURBSIDE_TEST_DIR="${CMAKE_SOURCE_DIR}/tests")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
