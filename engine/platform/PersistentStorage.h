// PersistentStorage: where a platform keeps the files of the save folder
// somewhere else than the file system the game writes them to. In the
// browser, the save folder is a copy in memory of the page's IndexedDB store:
// after each write that reached the save file the folder is written back.
// On the desktop and on Android the file system is the store, and this does
// nothing (a lock file beside the save tells copies of the game apart).
#pragma once

namespace engine {

// Called after a save reached the save file, or the file was moved aside.
void saveFolderChanged();

// Whether another copy of the game holds the save folder where the file
// system's own lock cannot tell: in the browser, another tab of the page
// (web/storage.js holds the page's save lock for the tab's life). This copy
// then reads the saves but writes none. Always false elsewhere.
bool saveFolderHeldElsewhere();

} // namespace engine
