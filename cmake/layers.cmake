# Sets `out` to the files that match `pattern` anywhere below `folder`. A new file is noticed at the next build.
function(kalvoran_glob out pattern folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/${pattern})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(kalvoran_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(kalvoran_pch PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <list>
  <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)

function(kalvoran_use_pch target)
  target_precompile_headers(${target} REUSE_FROM kalvoran_pch)
endfunction()

# Defines the library kalvoran_<name> from every source file below `folder` but main.cpp.
# Components register themselves from static initialisers, so programs link each library whole.
function(kalvoran_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ON;USES")
  kalvoran_glob(sources *.cpp ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(kalvoran_${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
  add_library(kalvoran::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(kalvoran::${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,kalvoran_${name}>")
  list(TRANSFORM arg_ON PREPEND kalvoran::)
  target_link_libraries(kalvoran_${name} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
  target_include_directories(kalvoran_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  kalvoran_use_pch(kalvoran_${name})
endfunction()

# Defines a program from its main file and the libraries it stands on.
function(kalvoran_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  kalvoran_use_pch(${name})
endfunction()
