// The calls of PageScript.h: what the browser page does for the game.
mergeInto(LibraryManager.library, {
  pp_page_scene_entered: function (name) {
    Module['pyjamaParty'].sceneName = UTF8ToString(name);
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
