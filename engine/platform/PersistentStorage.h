// PersistentStorage: where a platform keeps the files of the save folder
// somewhere else than the file system the game writes them to. In the
// browser, the save folder is a copy in memory of the page's IndexedDB store:
// after each write that reached the save file the folder is written back.
// On the desktop and on Android the file system is the store, and this does
// nothing.
#pragma once

namespace engine {

// Called after a save reached the save file, or the file was moved aside.
void saveFolderChanged();

} // namespace engine
