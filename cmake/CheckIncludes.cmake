# CheckIncludes: the include rules of the layers, read from the sources (run
# by CTest as "Layering.IncludesHaveOneSpellingAndKeepToTheirLayer"):
#   cmake -DROOT=<project folder> -P cmake/CheckIncludes.cmake
#
#  - game/:   "engine/<header>" for an engine header, "<folder>/<header>" from
#             game/ for a game header ("pages/X.h", "battle/X.h", ...); no
#             other spelling (no "game/...", no "../", no file beside the
#             source), only headers, and no SDL header in any spelling.
#  - engine/: "engine/<header>" only (the engine includes nothing of the
#             game); SDL headers only in the engine's own .cpp files.
#  - tests/:  no "game/..." and no "../" spelling.
# Every include that breaks a rule is listed; the script fails if there is one.
if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: give -DROOT=<project folder>")
endif()

set(faults "")

# Adds a fault for `file` (relative to ROOT) and its include line.
macro(fault file line why)
  string(STRIP "${line}" shown)
  list(APPEND faults "${file}: ${shown} -- ${why}")
endmacro()

function(check_layer layer)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file ${sources})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
        continue()
      endif()
      set(quoted FALSE)
      if(CMAKE_MATCH_1 STREQUAL "\"")
        set(quoted TRUE)
      endif()
      set(name "${CMAKE_MATCH_2}")
      set(sdl FALSE)
      if(name MATCHES "^SDL" OR name MATCHES "/SDL[^/]*\\.h$")
        set(sdl TRUE)
      endif()
      if(name MATCHES "(^|/)\\.\\.?/")
        fault(${file} "${line}" "relative path: include from the layer's root")
      elseif(layer STREQUAL "game")
        if(sdl)
          fault(${file} "${line}" "SDL belongs to the engine: use the engine's own types")
        elseif(quoted AND NOT name MATCHES "\\.h$")
          fault(${file} "${line}" "only headers are included")
        elseif(quoted AND name MATCHES "^engine/")
          if(NOT EXISTS ${ROOT}/${name})
            fault(${file} "${line}" "no such engine header")
          endif()
        elseif(quoted)
          if(name MATCHES "^game/")
            fault(${file} "${line}" "game headers are spelled from game/, without \"game/\"")
          elseif(NOT name MATCHES "/" OR NOT EXISTS ${ROOT}/game/${name})
            fault(${file} "${line}" "not a header of the game (\"<folder>/<header>\" from game/) or of the engine")
          endif()
        endif()
      elseif(layer STREQUAL "engine")
        if(sdl AND file MATCHES "\\.h$")
          fault(${file} "${line}" "engine headers stay free of SDL: declare the struct, keep SDL in the .cpp")
        elseif(quoted AND NOT (name MATCHES "^engine/.*\\.h$" AND EXISTS ${ROOT}/${name}))
          fault(${file} "${line}" "the engine includes its own headers only, as \"engine/...\"")
        endif()
      elseif(layer STREQUAL "tests")
        if(quoted AND name MATCHES "^game/")
          fault(${file} "${line}" "game headers are spelled from game/, without \"game/\"")
        endif()
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

check_layer(game)
check_layer(engine)
check_layer(tests)

list(LENGTH faults count)
if(count GREATER 0)
  string(REPLACE ";" "\n  " listed "${faults}")
  message(FATAL_ERROR "${count} include(s) break the layers' rules:\n  ${listed}")
endif()
message(STATUS "includes keep to their layers")
