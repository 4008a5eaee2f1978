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

  pp_page_offer_download: function (path, name) {
    var data;
    try {
      data = FS.readFile(UTF8ToString(path));
    } catch (e) {
      return 0;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type: 'image/png' }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has its own copy by the time the click is handled.
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    return 1;
  },

  pp_page_save_store: function () {
    Module['pyjamaParty'].saveStore();
  },
});
