// The save folder in the browser's persistent storage: IndexedDB through
// emscripten's IDBFS, mounted at /persistent before the game starts. The game
// finds its save at $XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite as on
// the desktop. Each save's commit syncs the file, and emscripten's fsync on
// this folder writes it to IndexedDB before the commit returns (the game
// waits for it, as it waits for the disk on the desktop). Besides, after
// every save that reached the file and after a damaged save was moved aside
// (a rename, which no fsync follows) the engine asks for the folder to be
// written back (Module.btPersist).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/persistent';
  FS.mkdir('/persistent');
  var noStorage = function (why) {
    Module.btStorage = 'none';
    console.warn('brawltide: this browser keeps no storage for the page (' + why +
                 '); the game plays on but progress will not be kept');
  };
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    noStorage('no IndexedDB');
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/persistent');
  } catch (e) {
    noStorage(String(e));
    return;
  }
  addRunDependency('persistent-save');
  FS.syncfs(true, function (err) {
    if (err) noStorage(String(err && err.message || err));
    else Module.btStorage = 'indexeddb';
    removeRunDependency('persistent-save');
  });
});

// Writes the save folder back to IndexedDB. Calls that come while one write
// is under way are folded into one more write after it, so the last save
// always reaches the store. Module.btPersisted counts finished writes (the
// page's tests wait on it).
Module.btPersisted = 0;
Module.btPersist = (function () {
  var running = false, again = false;
  function start() {
    running = true;
    again = false;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) {
        if (Module.btStorage !== 'none') console.warn('brawltide: the save could not be stored: ' + err);
      } else {
        Module.btPersisted++;
      }
      if (again) start();
    });
  }
  Module.btPersistIdle = function () { return !running && !again; };
  return function () {
    if (Module.btStorage !== 'indexeddb') return;
    if (running) again = true;
    else start();
  };
})();
