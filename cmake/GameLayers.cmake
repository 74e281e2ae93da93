# GameLayers: the game's subsystems (the folders of game/) and the ways they
# may point, read by the build (game/CMakeLists.txt: one library per folder,
# linked to the folders it uses) and by the include check
# (cmake/CheckIncludes.cmake), so the two cannot disagree.
#
# BT_GAME_FOLDERS lists the folders lowest first. BT_GAME_USES_<folder> names
# the folders whose headers it may include besides its own (every folder may
# include the engine). Nothing names a folder above itself, so the subsystems
# form no loop: fighters never reach the battle; the game never reaches the
# scripted player (autoplay), which sits on top and is no part of the game's
# library.
set(BT_GAME_FOLDERS state audio effects ui platform fighters flow pages battle app autoplay)
set(BT_GAME_USES_state "")
set(BT_GAME_USES_audio state)
set(BT_GAME_USES_effects "")
set(BT_GAME_USES_ui "")
set(BT_GAME_USES_platform "")
set(BT_GAME_USES_fighters audio effects state)
set(BT_GAME_USES_flow audio state)
set(BT_GAME_USES_pages flow fighters ui effects audio platform state)
set(BT_GAME_USES_battle flow fighters ui effects audio platform state)
set(BT_GAME_USES_app flow pages battle ui audio platform state)
set(BT_GAME_USES_autoplay app flow pages battle fighters ui effects audio platform state)

# The desktop program's own sources: its main and its command line (the
# table of options, which fills the scripted player's options too). It runs
# the game and, when asked, the scripted player, so they may include every
# folder; they are no part of the game's libraries.
set(BT_GAME_PROGRAM_SOURCE app/desktop_main.cpp)
set(BT_GAME_PROGRAM_SOURCES ${BT_GAME_PROGRAM_SOURCE} app/DesktopOptions.h app/DesktopOptions.cpp)
set(BT_GAME_PROGRAM_USES ${BT_GAME_FOLDERS})
