// The save folder in the browser's persistent storage: IndexedDB through
// emscripten's IDBFS, mounted at /persistent before the game starts. The game
// finds its save at $XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite as on
// the desktop. Each save's commit syncs the file, and emscripten's fsync on
// this folder writes it to IndexedDB before the commit returns (the game
// waits for it, as it waits for the disk on the desktop). Besides, after
// every save that reached the file and after a damaged save was moved aside
// (a rename, which no fsync follows) the engine asks for the folder to be
// written back (Module.btPersist).
// One tab at a time saves. Two tabs of the page share one IndexedDB store,
// and each holds its own copy of the save folder in memory: a second tab's
// write-back would put the progress it read at its start over the first
// tab's. So the first tab holds the page's save lock for as long as it lives
// (the Web Locks API; where the page is not served from a secure address, as
// on a phone over the local network, a BroadcastChannel handshake), and a
// tab that finds the lock taken reads the progress, plays on, and writes
// nothing back: Module.btSaveLock is 'held', 'taken' or 'none' (no way to
// tell), and the engine's store treats 'taken' as a second copy of the game
// (engine/platform/PersistentStorage.cpp).
var kSaveLockName = 'brawltide-save';

// The handshake where Web Locks are missing: a new tab asks on the channel;
// the tab holding the lock answers 'held'. Two tabs asking at the same moment
// both hear each other, and the one with the smaller number wins.
function takeSaveLockByChannel(done) {
  if (typeof BroadcastChannel === 'undefined') {
    done('none');
    return;
  }
  var channel = new BroadcastChannel(kSaveLockName);
  var me = Math.random(), taken = false, settled = false;
  channel.onmessage = function (e) {
    var m = e.data || {};
    if (m.kind === 'ask') {
      if (settled) channel.postMessage({ kind: 'held' });
      else if (m.id < me) taken = true;
    } else if (m.kind === 'held' && !settled) {
      taken = true;
    }
  };
  channel.postMessage({ kind: 'ask', id: me });
  setTimeout(function () {
    settled = true;
    if (taken) {
      channel.close();
      done('taken');
    } else {
      Module.btSaveChannel = channel; // kept open (and answering) while the tab lives
      done('held');
    }
  }, 300);
}

function takeSaveLock(done) {
  var locks = typeof navigator !== 'undefined' && navigator.locks;
  if (!locks || !locks.request) {
    takeSaveLockByChannel(done);
    return;
  }
  try {
    locks.request(kSaveLockName, { ifAvailable: true }, function (lock) {
      if (!lock) {
        done('taken');
        return undefined;
      }
      done('held');
      return new Promise(function () {}); // never settles: held until the tab closes
    }).catch(function () { takeSaveLockByChannel(done); });
  } catch (e) {
    takeSaveLockByChannel(done);
  }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('save-lock');
  takeSaveLock(function (state) {
    Module.btSaveLock = state;
    if (state === 'taken') {
      console.warn('brawltide: the game is already open in another tab of this browser; this tab plays ' +
                   'with the progress saved there but keeps none of its own (close the other tab and ' +
                   'reload this one to save here)');
      if (Module.btOnSecondTab) Module.btOnSecondTab();
    } else if (state === 'none') {
      console.warn('brawltide: this browser cannot tell whether another tab plays on the same save');
    }
    removeRunDependency('save-lock');
  });
});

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
    // A second tab never writes the folder back (see the save lock above).
    if (Module.btStorage !== 'indexeddb' || Module.btSaveLock === 'taken') return;
    if (running) again = true;
    else start();
  };
})();
