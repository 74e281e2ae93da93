# CheckIncludes: the include rules of the layers, read from the sources (run
# by CTest as "Layering.IncludesHaveOneSpellingAndKeepToTheirLayer"):
#   cmake -DROOT=<project folder> -P cmake/CheckIncludes.cmake
#
#  - game/:   "engine/<header>" for an engine header, "<folder>/<header>" from
#             game/ for a game header ("pages/X.h", "battle/X.h", ...); no
#             other spelling (no "game/...", no "../", no file beside the
#             source), only headers, and no SDL header in any spelling. A
#             folder includes its own headers and those of the folders
#             cmake/GameLayers.cmake lets it use (fighters never the battle,
#             the game never the scripted player).
#  - engine/: "engine/<header>" only (the engine includes nothing of the
#             game); SDL headers only in the engine's own .cpp files. The
#             engine's folders stand in tiers (kEngineTiers below, lowest
#             first): a folder includes its own tier and the tiers below,
#             never one above (the director and the dispatchers nothing of
#             ui/, the scene graph nothing of the director).
#  - tests/:  no "game/..." and no "../" spelling.
# Every include that breaks a rule is listed; the script fails if there is one.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: give -DROOT=<project folder>")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)

# The engine's folders, lowest first; folders of one tier may include each
# other (nodes run actions and actions move nodes).
set(kEngineTiers "base" "platform store audio text render" "actions scene" "input" "director" "ui" "app")

set(faults "")

# The tier (0 lowest) of engine folder `folder` in `out`; -1 when it has none.
function(engine_tier folder out)
  set(tier 0)
  foreach(row ${kEngineTiers})
    string(REPLACE " " ";" members "${row}")
    if(folder IN_LIST members)
      set(${out} ${tier} PARENT_SCOPE)
      return()
    endif()
    math(EXPR tier "${tier} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Adds a fault for `file` (relative to ROOT) and its include line.
macro(fault file line why)
  string(STRIP "${line}" shown)
  list(APPEND faults "${file}: ${shown} -- ${why}")
endmacro()

function(check_layer layer)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file ${sources})
    # The folder the file belongs to, and what it may include.
    string(REGEX REPLACE "^${layer}/([^/]*)/.*" "\\1" folder "${file}")
    if(folder STREQUAL file)
      set(folder "")
    endif()
    if(layer STREQUAL "game")
      string(REGEX REPLACE "^game/" "" in_game "${file}")
      if(in_game IN_LIST BT_GAME_PROGRAM_SOURCES)
        set(uses ${BT_GAME_PROGRAM_USES})
      elseif(folder IN_LIST BT_GAME_FOLDERS)
        set(uses ${folder} ${BT_GAME_USES_${folder}})
      else()
        list(APPEND faults "${file}: its folder has no place in cmake/GameLayers.cmake")
        set(uses "")
      endif()
    elseif(layer STREQUAL "engine")
      engine_tier("${folder}" own_tier)
      if(own_tier LESS 0)
        list(APPEND faults "${file}: its folder has no tier in the engine's order (cmake/CheckIncludes.cmake)")
      endif()
    endif()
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
          else()
            string(REGEX REPLACE "/.*" "" to "${name}")
            if(NOT to IN_LIST uses)
              fault(${file} "${line}" "game/${folder} may not include ${to}/ (cmake/GameLayers.cmake)")
            endif()
          endif()
        endif()
      elseif(layer STREQUAL "engine")
        if(sdl AND file MATCHES "\\.h$")
          fault(${file} "${line}" "engine headers stay free of SDL: declare the struct, keep SDL in the .cpp")
        elseif(quoted AND NOT (name MATCHES "^engine/.*\\.h$" AND EXISTS ${ROOT}/${name}))
          fault(${file} "${line}" "the engine includes its own headers only, as \"engine/...\"")
        elseif(quoted AND own_tier GREATER_EQUAL 0)
          string(REGEX REPLACE "^engine/([^/]*)/.*" "\\1" to "${name}")
          engine_tier("${to}" to_tier)
          if(to_tier GREATER own_tier OR to_tier LESS 0)
            fault(${file} "${line}" "engine/${folder} may not include ${to}/: it points back up the engine's tiers")
          endif()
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
