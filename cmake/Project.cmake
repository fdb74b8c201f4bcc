# Helpers shared by every folder's CMakeLists.txt.

set(VOK_WARNINGS -Wall -Wextra)
# g++ 12 at -O3 (Release) warns of overlapping copies inside std::string's own appends, a
# false alarm about the library's inlined code (fixed in g++ 13), not about ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VOK_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# The folder a library's headers are named from, so that an include names its library:
# compat/ for the stand-in ("win32/gdi.h"), Board/voklib/ for the platform layer
# ("platform/VWindow.h"), Board/ for the framework, the shell and the games
# ("voklib/vokplane.h", "shell/Room.h"), the source root for the rest ("common/Random.h",
# "ZANAPI/GUI/Button.h", "Board/boardshell.h").
function(vok_include_root out dir)
  get_filename_component(dir ${dir} ABSOLUTE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  if(rel MATCHES "^compat(/|$)")
    set(${out} ${CMAKE_SOURCE_DIR}/compat PARENT_SCOPE)
  elseif(rel MATCHES "^Board/voklib/platform(/|$)")
    set(${out} ${CMAKE_SOURCE_DIR}/Board/voklib PARENT_SCOPE)
  elseif(rel MATCHES "^Board/[^/]+")
    set(${out} ${CMAKE_SOURCE_DIR}/Board PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_SOURCE_DIR} PARENT_SCOPE)
  endif()
endfunction()

# vok_library_root(TARGET [DIR]): the root of the caller's folder (or of DIR below it) on the
# target's public include path.
function(vok_library_root target)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 1)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV1})
  endif()
  vok_include_root(root ${dir})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# vok_library(NAME DIRS dir... [DEPS lib...] [PRIVATE_DEPS lib...] [EXCLUDE file...])
# A static library of every .cpp in the given folders (relative to the caller), but the
# excluded files (relative to the caller too).
function(vok_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(f IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  list(GET A_DIRS 0 first)
  vok_library_root(${name} ${first})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# vok_tests(NAME DIR tests/dir [FILES file...] [EXCLUDE file...] [DEPS lib...])
# One GoogleTest executable of every .cpp in a folder under tests/ (or only the listed
# files, or all but the excluded ones; both relative to the folder), registered with CTest.
function(vok_tests name)
  cmake_parse_arguments(A "" "DIR" "FILES;EXCLUDE;DEPS" ${ARGN})
  if(A_FILES)
    list(TRANSFORM A_FILES PREPEND ${CMAKE_SOURCE_DIR}/${A_DIR}/ OUTPUT_VARIABLE srcs)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp)
  endif()
  foreach(f IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${A_DIR}/${f})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}) # "tests/..." from the source root
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    VOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # A test that hangs fails after three minutes instead of holding the run.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=dummy ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy TIMEOUT 180)
endfunction()

# vok_benchmark(NAME SOURCES src... DEPS lib...)
function(vok_benchmark name)
  if(NOT VOK_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VOK_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vok_resources(TARGET SCRIPT [DEPENDS file...]): embeds the resources a script describes
# (tools/rescompile) into a handheld program or test executable; DEPENDS names the files
# that the script's lines read.
function(vok_resources target script)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  get_filename_component(name ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_resources.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND rescompile ${script} ${out}
    DEPENDS rescompile ${script} ${A_DEPENDS}
    COMMENT "Embedding the resources of ${script}")
  target_sources(${target} PRIVATE ${out})
endfunction()
