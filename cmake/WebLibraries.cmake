# The browser build's third-party libraries: static libraries built with
# emscripten by scripts/build-web-deps.sh into the folder BT_WEB_DEPS (its
# include/ and lib/). They stand in for the pkg-config targets of the desktop
# build under the same names, so the engine links them unchanged.
set(BT_WEB_DEPS "" CACHE PATH "folder of the browser build's libraries (scripts/build-web-deps.sh)")
if(NOT IS_DIRECTORY "${BT_WEB_DEPS}/lib")
  message(FATAL_ERROR "BT_WEB_DEPS (${BT_WEB_DEPS}) holds no libraries: run scripts/build-web.sh")
endif()

function(bt_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib ${ARGN})
    list(APPEND files ${BT_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${BT_WEB_DEPS}/include/SDL2;${BT_WEB_DEPS}/include"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

bt_web_library(SDL2 SDL2)
bt_web_library(SDL2_IMAGE SDL2_image)
bt_web_library(SDL2_TTF SDL2_ttf freetype)
bt_web_library(SDL2_MIXER SDL2_mixer)
bt_web_library(SQLITE3 sqlite3)
bt_web_library(PUGIXML pugixml)
