# The browser program: build/web/brawltide.js and brawltide.wasm, loaded by
# web/index.html. The resources are packed apart (scripts/build-web.sh) and
# the save folder lives in the browser's IndexedDB (web/storage.js).
set_target_properties(brawltide PROPERTIES SUFFIX ".js")
target_link_options(brawltide PRIVATE
  # The game keeps its own frame loop; each wait in it yields to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=5242880
  # The program ends as on the desktop (the store closes, onExit tells the page).
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"callMain\"]"
  # The page hands the game the browser's back (engine/app/EventPump.h).
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_btPressBackKey\"]"
  # Sound starts on the first tap (browsers keep audio shut until then);
  # the list is read from a file, its "$" names would not pass the build tool.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json
  --pre-js ${PROJECT_SOURCE_DIR}/web/storage.js)
set_property(TARGET brawltide APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/storage.js)
