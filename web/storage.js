// The game's data folder (saves, preferences) in the browser: /save, kept in IndexedDB. Before
// the game starts its stored files are read into memory; every time the game renames or deletes
// a file there (its atomic replace ends by renaming the new file over the old one, a damaged
// file is moved aside) the folder is written back to IndexedDB.
Module.preRun = [].concat(Module.preRun || [], function () {
  var folder = '/save';
  ENV.GAME_DATA_DIR = folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);

  var writing = false, again = false;
  function persist() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) err('save folder: cannot write to the browser storage: ' + error);
      if (again) { again = false; persist(); }
    });
  }
  function inFolder(path) {
    return typeof path === 'string' && (path === folder || path.indexOf(folder + '/') === 0);
  }
  ['rename', 'unlink', 'rmdir'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path, other) {
      var result = original.apply(FS, arguments);
      if (inFolder(path) || inFolder(other)) persist();
      return result;
    };
  });
  Module.persistSaveFolder = persist;

  addRunDependency('save-folder');
  FS.syncfs(true, function (error) {
    if (error) err('save folder: cannot read the browser storage, playing without it: ' + error);
    removeRunDependency('save-folder');
  });
});
