// The calls of PageScript.h: what the browser page does for the game.
mergeInto(LibraryManager.library, {
  // The script SDL's sound driver runs calls these two of Emscripten's library, which Emscripten's own
  // SDL port pulls in at the link; linked against Debian's SDL, the page pulls them in itself.
  pp_page_scene_entered__deps: ['$autoResumeAudioContext', '$dynCall'],
  pp_page_scene_entered: function (name, frame) {
    var hook = Module['pyjamaParty'];
    hook.sceneName = UTF8ToString(name);
    hook.sceneFrame = frame;
  },

  pp_page_turned: function (frame, paused) {
    var hook = Module['pyjamaParty'];
    hook.frame = frame;
    hook.paused = paused !== 0;
  },

  $ppOfferDownload: function (picture, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(picture);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has its own copy by the time the click is handled.
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    Module['pyjamaParty'].shared('download');
  },

  // A tablet's or a phone's browser offers its share sheet for files; a desktop's mostly does not.
  pp_page_share_picture__deps: ['$ppOfferDownload'],
  pp_page_share_picture: function (path, name) {
    var data;
    try {
      data = FS.readFile(UTF8ToString(path));
    } catch (e) {
      return 0;
    }
    var fileName = UTF8ToString(name);
    var picture = new Blob([data], { type: 'image/png' });
    var shared = { files: [new File([picture], fileName, { type: 'image/png' })], title: document.title };
    if (!navigator.canShare || !navigator.canShare(shared)) {
      ppOfferDownload(picture, fileName);
      return 1;
    }
    Module['pyjamaParty'].shared('share sheet');
    navigator.share(shared).catch(function (error) {
      // The player closing the sheet has answered; a browser that refuses (no gesture near enough, say)
      // has not, and the picture is not lost.
      if (error.name !== 'AbortError') ppOfferDownload(picture, fileName);
    });
    return 1;
  },

  pp_page_save_store: function () {
    Module['pyjamaParty'].saveStore();
  },

  pp_page_touched: function (phase, touchId) {
    Module['pyjamaParty'].touched(['began', 'moved', 'ended', 'cancelled'][phase], touchId);
  },

  // The page shows its turn picture by the same rule (style of shell.html).
  pp_page_watch_upright: function () {
    var upright = window.matchMedia('(orientation: portrait)');
    var tell = function () { Module['_pp_page_upright'](upright.matches ? 1 : 0); };
    upright.addEventListener('change', tell);
    tell();
  },
});
