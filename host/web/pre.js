// Runs before the game starts. Sound starts with the first touch, as browsers allow, and the first touch
// also asks for the full screen; the browser's back button is the game's back key; the service worker is
// installed once the page has loaded, so the page plays offline from then on; window.pyjamaParty is the
// page's test hook. The store's keeping is store.js's.
(function () {
  // What the hook keeps of the page's recent doings, for a test to read.
  var kept = 200;
  function remember(list, entry) {
    list.push(entry);
    if (list.length > kept) list.shift();
  }

  var hook = {
    sceneName: '',
    sceneFrame: 0,
    frame: 0,
    paused: false,
    // Each touch handed to the game, [phase, touch id], the latest last.
    touches: [],
    // How each picture went out: 'share sheet' or 'download'.
    shares: [],
    // Every note the page showed the player.
    notes: [],
    touched: function (phase, touchId) { remember(hook.touches, [phase, touchId]); },
    shared: function (how) { remember(hook.shares, how); },
    // The running scene, named as the runner's trace names it ("Main_Screen").
    scene: function () { return hook.sceneName; },
    // The game's frames (1/60 s each) since the running scene came in.
    sceneFrames: function () { return hook.frame - hook.sceneFrame; },
    // Whether the game is paused, as in the background.
    isPaused: function () { return hook.paused; },
    soundState: function () {
      var sdl = Module['SDL2'];
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    },
  };
  Module['pyjamaParty'] = hook;
  window['pyjamaParty'] = hook;

  // A line at the foot of the page for a few seconds: what the player may want to know, never in the way.
  var noteShown = 8000;
  Module['showNote'] = function (text) {
    hook.notes.push(text);
    var note = document.getElementById('note');
    if (!note) return;
    note.textContent = text;
    note.classList.add('shown');
    clearTimeout(note.hideTimer);
    note.hideTimer = setTimeout(function () { note.classList.remove('shown'); }, noteShown);
  };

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

  // On a tablet or a phone the game fills the screen from the first touch on, turned sideways where the
  // browser lets a page hold it so; a mouse's click leaves a desktop's window as it is. Installed to
  // the home screen, the page is full screen already.
  function askFullScreen() {
    document.removeEventListener('touchend', askFullScreen, true);
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen || matchMedia('(display-mode: fullscreen)').matches) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {
      // Not here: the page plays in the browser's window.
    });
  }
  document.addEventListener('touchend', askFullScreen, true);

  // Only over HTTPS or from this machine (localhost) has the browser a service worker to offer.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.info('pyjama-party: the page will not play offline:', error);
      });
    });
  }
})();
