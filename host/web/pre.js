// Runs before the game starts. The writable folder (/store, the settings store) is kept in the browser's
// storage and comes back before main(); sound starts with the first touch, as browsers allow; the
// browser's back button is the game's back key; window.pyjamaParty is the page's test hook.
(function () {
  var storeDir = '/store';
  var saving = false;
  var saveAgain = false;
  var savedWaiters = [];

  function saveStore() {
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('pyjama-party: the settings could not be kept in the browser:', error);
      if (saveAgain) {
        saveAgain = false;
        saveStore();
        return;
      }
      savedWaiters.splice(0).forEach(function (resolve) { resolve(); });
    });
  }

  var hook = {
    sceneName: '',
    sceneFrame: 0,
    frame: 0,
    paused: false,
    saveStore: saveStore,
    // The running scene, named as the runner's trace names it ("Main_Screen").
    scene: function () { return hook.sceneName; },
    // The game's frames (1/60 s each) since the running scene came in.
    sceneFrames: function () { return hook.frame - hook.sceneFrame; },
    // Whether the game is paused, as in the background.
    isPaused: function () { return hook.paused; },
    // Resolves once the store's writes so far are kept in the browser's storage.
    storeSaved: function () {
      return new Promise(function (resolve) {
        if (saving) savedWaiters.push(resolve); else resolve();
      });
    },
    readStore: function () {
      try {
        return FS.readFile(storeDir + '/settings.xml', { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    },
    soundState: function () {
      var sdl = Module['SDL2'];
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    },
  };
  Module['pyjamaParty'] = hook;
  window['pyjamaParty'] = hook;

  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    FS.mkdir(storeDir);
    FS.mount(IDBFS, {}, storeDir);
    addRunDependency('store');
    FS.syncfs(true, function (error) {
      if (error) console.warn('pyjama-party: the kept settings could not be read:', error);
      removeRunDependency('store');
    });
  });

  // SDL resumes its audio on the first event of each kind only, and the start of a touch is no gesture
  // to every browser: every gesture tries until the sound runs. The first one also puts the page's own
  // entry in the history (browsers skip entries made before the player touched the page): going back
  // from it is the game's back key, and it is put back.
  var gestures = ['pointerup', 'touchend', 'mousedown', 'keydown'];
  var hasHistoryEntry = false;
  function stopListening() {
    gestures.forEach(function (kind) { document.removeEventListener(kind, onGesture, true); });
  }
  function onGesture() {
    if (!hasHistoryEntry) {
      hasHistoryEntry = true;
      history.pushState({ pyjamaParty: true }, '');
    }
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) return;
    if (context.state === 'running') {
      stopListening();
      return;
    }
    context.resume().then(function () {
      if (context.state === 'running') stopListening();
    });
  }
  gestures.forEach(function (kind) { document.addEventListener(kind, onGesture, true); });
  window.addEventListener('popstate', function () {
    history.pushState({ pyjamaParty: true }, '');
    if (Module['_pp_page_back']) Module['_pp_page_back']();
  });
})();
