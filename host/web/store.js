// Runs before the game starts, after pre.js. The writable folder (/store, the settings store) is kept in
// the browser's IndexedDB and comes back before main(). Without IndexedDB, or with one that does not
// answer in time, the game plays all the same from an empty folder, and says once, quietly, that progress
// will not be kept. A copy that fails (a full storage) is said once and tried again with the next write
// of the store; the game never waits for a copy.
(function () {
  var storeDir = '/store';
  // Long enough for a slow device's first open, short enough that "Loading..." does not seem stuck.
  var openWait = 4000;
  // A copy not answered by then is taken as failed, so the next write is copied again.
  var copyWait = 10000;
  var hook = Module['pyjamaParty'];
  var keeping = false;
  var copying = 0;  // the number of the copy in flight; 0: none
  var copies = 0;
  var copyAgain = false;
  var failing = false;
  var copiedWaiters = [];

  function hasIndexedDB() {
    try {
      return typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (e) {
      // A sandboxed frame's browser throws here.
      return false;
    }
  }

  function playWithoutKeeping(why) {
    console.info('pyjama-party: progress will not be kept:', why);
    Module['showNote']('Progress will not be kept in this browser.');
  }

  // The folder's files are read before main(), once the browser's storage has answered or has had its time.
  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    FS.mkdir(storeDir);
    if (!hasIndexedDB()) {
      playWithoutKeeping('this browser has no IndexedDB');
      return;
    }
    addRunDependency('store');
    var settled = false;
    function settle(kept, why) {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      keeping = kept;
      if (!kept) playWithoutKeeping(why);
      removeRunDependency('store');
    }
    var timer = setTimeout(function () { settle(false, 'IndexedDB did not answer'); }, openWait);
    // The database is opened first on its own, so that one that answers too late finds the game started
    // and changes none of its files.
    IDBFS.getDB(storeDir, function (error, db) {
      if (settled) return;
      if (error || !db) {
        settle(false, error || 'IndexedDB could not be opened');
        return;
      }
      // A copy refused as a whole (no room) ends its transaction without a word to the file system.
      db.addEventListener('abort', function (event) {
        copied(copying, (event.target && event.target.error) || 'the copy was abandoned');
      });
      FS.mount(IDBFS, {}, storeDir);
      FS.syncfs(true, function (error) {
        if (error) console.warn('pyjama-party: the kept settings could not be read:', error);
        settle(true);
      });
    });
  });

  function copied(number, error) {
    if (!number || number !== copying) return;
    copying = 0;
    if (error && !failing) {
      failing = true;
      console.warn('pyjama-party: the settings could not be kept in the browser:', error);
      Module['showNote'](error.name === 'QuotaExceededError'
        ? "Progress is not being kept: the browser's storage is full."
        : 'Progress is not being kept: the browser refused to store it.');
    } else if (!error && failing) {
      failing = false;
      console.info('pyjama-party: the settings are kept in the browser again');
    }
    if (copyAgain) {
      copyAgain = false;
      saveStore();
      return;
    }
    copiedWaiters.splice(0).forEach(function (resolve) { resolve(); });
  }

  function saveStore() {
    if (!keeping) return;
    if (copying) {
      copyAgain = true;
      return;
    }
    var number = ++copies;
    copying = number;
    setTimeout(function () { copied(number, 'no answer from IndexedDB'); }, copyWait);
    FS.syncfs(false, function (error) { copied(number, error); });
  }

  hook.saveStore = saveStore;
  // Whether the settings are kept in the browser's storage for the next visit.
  hook.storeKept = function () { return keeping; };
  // Resolves once the copies of the store's writes so far are done (kept or failed).
  hook.storeSaved = function () {
    return new Promise(function (resolve) {
      if (copying) copiedWaiters.push(resolve); else resolve();
    });
  };
  hook.readStore = function () {
    try {
      return FS.readFile(storeDir + '/settings.xml', { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  };
})();
