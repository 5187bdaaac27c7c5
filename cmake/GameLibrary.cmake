# idle_library(NAME [PUBLIC deps...] [PRIVATE deps...])
# One static library per source folder, from every .cpp below it.
# Headers are included by folder, e.g. #include "engine/node.hpp".
function(idle_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC
    IDLE_VERSION="${PROJECT_VERSION}"
    IDLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# idle_test_folder(NAME LIBS libs... [SHARDS n] [EACH_CASE])
# One GoogleTest executable per test folder. Its cases run in SHARDS processes
# (default 8; gtest's own sharding, so every case runs exactly once), because
# starting a sanitized process per case cost more than the cases themselves.
# EACH_CASE keeps one ctest entry per case, for folders of few, long cases
# (the runs of the binary), where ctest's parallelism matters more.
# One case on its own: build/test/tests/FOLDER/NAME --gtest_filter=Suite.Case
include(GoogleTest)
function(idle_test_folder name)
  cmake_parse_arguments(ARG "EACH_CASE" "SHARDS" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    IDLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    IDLE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_EACH_CASE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
    return()
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 8)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.shard${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.shard${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 900)
  endforeach()
endfunction()
