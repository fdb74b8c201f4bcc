# Helpers shared by every folder's CMakeLists.txt.

set(VOK_WARNINGS -Wall -Wextra)

# vok_library(NAME DIRS dir... [DEPS lib...] [PRIVATE_DEPS lib...])
# A static library of every .cpp in the given folders (relative to the caller).
function(vok_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS;PRIVATE_DEPS;INCLUDES" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  foreach(d IN LISTS A_DIRS)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  if(A_INCLUDES)
    target_include_directories(${name} PUBLIC ${A_INCLUDES})
  endif()
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# vok_tests(NAME DIR tests/dir [DEPS lib...])
# One GoogleTest executable of every .cpp in a folder under tests/, registered with CTest.
function(vok_tests name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${A_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    VOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# vok_benchmark(NAME SOURCES src... DEPS lib...)
function(vok_benchmark name)
  if(NOT VOK_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vok_resources(TARGET SCRIPT): embeds the resources a script describes (tools/rescompile)
# into a handheld program or test executable.
function(vok_resources target script)
  get_filename_component(name ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_resources.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND rescompile ${script} ${out}
    DEPENDS rescompile ${script}
    COMMENT "Embedding the resources of ${script}")
  target_sources(${target} PRIVATE ${out})
endfunction()
