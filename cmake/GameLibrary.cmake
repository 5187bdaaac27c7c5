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

# idle_test_folder(NAME LIBS libs... [SHARDS n] [EACH_CASE] [SOURCES files...] [EXCLUDE files...])
# One GoogleTest executable per test folder. Its cases run in SHARDS processes
# (default 8; gtest's own sharding, so every case runs exactly once), because
# starting a sanitized process per case cost more than the cases themselves.
# EACH_CASE keeps one ctest entry per case, for folders of few, long cases
# (the runs of the binary), where ctest's parallelism matters more.
# SOURCES names the folder's files to build instead of all of them, EXCLUDE
# the files to leave out (for a folder split over two binaries).
# One case on its own: build/test/tests/FOLDER/NAME --gtest_filter=Suite.Case
include(GoogleTest)
function(idle_test_folder name)
  cmake_parse_arguments(ARG "EACH_CASE" "SHARDS" "LIBS;SOURCES;EXCLUDE" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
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

# idle_fast_copy(TARGET...)
# A copy TARGET_fast of each static library named, from the same sources,
# definitions and include folders, built optimised and without the
# sanitizers (idle_unsanitized); a library it links that has a _fast copy is
# linked as that copy, so name them lowest layer first. For the long
# battle-outcome tests, which would cost hours under the sanitizers.
function(idle_fast_copy)
  foreach(name IN LISTS ARGN)
    get_target_property(dir ${name} SOURCE_DIR)
    get_target_property(sources ${name} SOURCES)
    set(absolute "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND absolute ${source})
    endforeach()
    add_library(${name}_fast STATIC ${absolute})
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                     INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${name} ${property})
      if(value)
        set_property(TARGET ${name}_fast PROPERTY ${property} "${value}")
      endif()
    endforeach()
    idle_unsanitized(${name}_fast)
    get_target_property(links ${name} LINK_LIBRARIES)
    set(mapped "")
    foreach(link IN LISTS links)
      if(TARGET ${link}_fast)
        list(APPEND mapped ${link}_fast)
      elseif(link)
        list(APPEND mapped ${link})
      endif()
    endforeach()
    target_link_libraries(${name}_fast PUBLIC ${mapped})
  endforeach()
endfunction()

# idle_unsanitized(TARGET): the top CMakeLists' IDLE_SANITIZER_OPTIONS taken off
# the target (compile and link) and -O2 put on, whatever the build type.
function(idle_unsanitized target)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${target} ${property})
    if(options)
      list(REMOVE_ITEM options ${IDLE_SANITIZER_OPTIONS})
      set_property(TARGET ${target} PROPERTY ${property} "${options}")
    endif()
  endforeach()
  target_compile_options(${target} PRIVATE -O2 -g0)
endfunction()
