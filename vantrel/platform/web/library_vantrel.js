// The page's side of the web back-end: the canvas, WebAudio and the saved
// files. Linked into the program with --js-library; the C++ side calls these
// by name.
mergeInto(LibraryManager.library, {
  $VantrelPage: {
    context2d: null,
    audio: null,
    players: [],
  },

  // A page's files live in its memory and go with it, so the folder that
  // holds the games' data folders is kept in the page's IndexedDB (a database
  // named after the folder): mounted and read back before the program starts,
  // and written back when a file in it that was open for writing is closed,
  // when one is renamed or removed, and when the page is hidden or left.
  // Written back one at a time: a change meanwhile asks for one more.
  $VantrelSaves__deps: ['$FS', '$IDBFS', '$PATH_FS'],
  $VantrelSaves__postset: 'addOnPreRun(VantrelSaves.load);',
  $VantrelSaves: {
    folder: '/home/web_user/.local/share',
    kept: false,
    writing: false,
    again: false,

    load: function() {
      if (typeof window === 'undefined' || typeof indexedDB === 'undefined') {
        return;
      }
      FS.mkdirTree(VantrelSaves.folder);
      FS.mount(IDBFS, {}, VantrelSaves.folder);
      VantrelSaves.kept = true;
      addRunDependency('vantrel-saves');
      FS.syncfs(true, function(error) {
        if (error) {
          console.warn('Vantrel: the saved files could not be read back: ' + error);
        }
        VantrelSaves.watch();
        removeRunDependency('vantrel-saves');
      });
    },

    holds: function(path) {
      return PATH_FS.resolve(path).startsWith(VantrelSaves.folder + '/');
    },

    watch: function() {
      const close = FS.close;
      FS.close = function(stream) {
        const written = stream.isWrite && stream.path && VantrelSaves.holds(stream.path);
        close(stream);
        if (written) {
          VantrelSaves.writeBack();
        }
      };
      const rename = FS.rename;
      FS.rename = function(old_path, new_path) {
        rename(old_path, new_path);
        if (VantrelSaves.holds(old_path) || VantrelSaves.holds(new_path)) {
          VantrelSaves.writeBack();
        }
      };
      ['unlink', 'rmdir'].forEach(function(name) {
        const remove = FS[name];
        FS[name] = function(path) {
          remove(path);
          if (VantrelSaves.holds(path)) {
            VantrelSaves.writeBack();
          }
        };
      });
      window.addEventListener('pagehide', VantrelSaves.writeBack);
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') {
          VantrelSaves.writeBack();
        }
      });
    },

    writeBack: function() {
      if (VantrelSaves.writing) {
        VantrelSaves.again = true;
        return;
      }
      VantrelSaves.writing = true;
      FS.syncfs(false, function(error) {
        if (error) {
          console.warn('Vantrel: the saved files could not be written back: ' + error);
        }
        VantrelSaves.writing = false;
        if (VantrelSaves.again) {
          VantrelSaves.again = false;
          VantrelSaves.writeBack();
        }
      });
    },
  },

  vn_saves_folder__deps: ['$VantrelSaves'],
  vn_saves_folder: function(buffer, size) {
    stringToUTF8(VantrelSaves.kept ? VantrelSaves.folder : '', buffer, size);
  },

  vn_canvas_open__deps: ['$VantrelPage'],
  vn_canvas_open: function(selector, width, height, title, show_mouse) {
    if (typeof document === 'undefined') {
      return 0;
    }
    const canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) {
      return 1;
    }
    // Sized in CSS pixels; its own pixels follow the device's (vn_canvas_resize).
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.cursor = show_mouse ? 'default' : 'none';
    document.title = UTF8ToString(title);
    VantrelPage.context2d = canvas.getContext('2d');
    return VantrelPage.context2d ? 2 : 1;
  },

  // Device pixels per CSS pixel: 2 on most high-density screens, and it
  // changes as the page is zoomed.
  vn_pixel_ratio: function() {
    return typeof window === 'undefined' ? 1 : (window.devicePixelRatio || 1);
  },

  vn_canvas_resize__deps: ['$VantrelPage'],
  vn_canvas_resize: function(width, height) {
    VantrelPage.context2d.canvas.width = width;
    VantrelPage.context2d.canvas.height = height;
  },

  // Puts the part of the picture from (left, top), `part_width` by
  // `part_height` pixels, on the canvas; the picture is `width` by `height`.
  vn_canvas_show__deps: ['$VantrelPage'],
  vn_canvas_show: function(pixels, width, height, left, top, part_width, part_height) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    VantrelPage.context2d.putImageData(new ImageData(bytes, width, height), 0, 0, left, top,
        part_width, part_height);
  },

  vn_screen_width: function() {
    return typeof screen === 'undefined' ? 0 : screen.width;
  },

  vn_screen_height: function() {
    return typeof screen === 'undefined' ? 0 : screen.height;
  },

  // A page may start audio only after a key or a click: the context waits
  // suspended until then. Without WebAudio everything plays silently.
  $vantrelAudio__deps: ['$VantrelPage'],
  $vantrelAudio: function() {
    if (VantrelPage.audio) {
      return VantrelPage.audio;
    }
    const AudioContext = typeof window === 'undefined' ? undefined :
        (window.AudioContext || window.webkitAudioContext);
    VantrelPage.audio = {context: null};
    if (!AudioContext) {
      console.log('Vantrel: this browser has no WebAudio; the game plays without sound.');
      return VantrelPage.audio;
    }
    const context = new AudioContext();
    VantrelPage.audio.context = context;
    const resume = function() {
      if (context.state !== 'running') {
        context.resume();
      }
    };
    window.addEventListener('keydown', resume, true);
    window.addEventListener('mousedown', resume, true);
    return VantrelPage.audio;
  },

  // Starts a player's samples from its offset, or as soon as they are decoded.
  $vantrelStart__deps: ['$vantrelAudio'],
  $vantrelStart: function(player) {
    const context = vantrelAudio().context;
    player.wanted = true;
    if (!context || !player.samples) {
      return;
    }
    const source = context.createBufferSource();
    source.buffer = player.samples;
    source.loop = player.loop;
    source.connect(context.destination);
    source.onended = function() {
      if (player.source === source) {
        player.source = null;
        player.offset = 0;
        player.wanted = false;
      }
    };
    source.start(0, player.offset % player.samples.duration);
    player.source = source;
    player.started_at = context.currentTime - player.offset;
  },

  // Silences a player; its offset stays where it stopped.
  $vantrelHalt__deps: ['$vantrelAudio'],
  $vantrelHalt: function(player) {
    const context = vantrelAudio().context;
    player.wanted = false;
    if (player.source) {
      player.offset = context.currentTime - player.started_at;
      const source = player.source;
      player.source = null;
      source.stop();
    }
  },

  vn_audio_new__deps: ['$VantrelPage'],
  vn_audio_new: function() {
    VantrelPage.players.push(
        {decoding: null, samples: null, source: null, offset: 0, loop: false, wanted: false});
    return VantrelPage.players.length - 1;
  },

  // Samples arrive once decoded; a player asked to play meanwhile starts then.
  $vantrelWhenDecoded__deps: ['$vantrelStart'],
  $vantrelWhenDecoded: function(player, decoding) {
    player.decoding = decoding;
    decoding.then(function(samples) {
      player.samples = samples;
      if (player.wanted) {
        vantrelStart(player);
      }
    }, function() {});
  },

  vn_audio_load__deps: ['$VantrelPage', '$vantrelAudio', '$vantrelWhenDecoded'],
  vn_audio_load: function(id, bytes, length) {
    const context = vantrelAudio().context;
    if (!context) {
      return;
    }
    const decoding = context.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer);
    decoding.catch(function(error) {
      console.log('Vantrel: cannot decode a sound: ' + error);
    });
    vantrelWhenDecoded(VantrelPage.players[id], decoding);
  },

  vn_audio_copy__deps: ['$VantrelPage', '$vantrelWhenDecoded', 'vn_audio_new'],
  vn_audio_copy: function(id) {
    const copy = _vn_audio_new();
    const original = VantrelPage.players[id];
    if (original.decoding) {
      vantrelWhenDecoded(VantrelPage.players[copy], original.decoding);
    }
    return copy;
  },

  vn_audio_play__deps: ['$VantrelPage', '$vantrelStart', '$vantrelHalt'],
  vn_audio_play: function(id, loop) {
    const player = VantrelPage.players[id];
    if (player.source) {
      vantrelHalt(player);
      player.offset = 0;
    }
    player.loop = !!loop;
    vantrelStart(player);
  },

  vn_audio_pause__deps: ['$VantrelPage', '$vantrelHalt'],
  vn_audio_pause: function(id) {
    vantrelHalt(VantrelPage.players[id]);
  },

  vn_audio_stop__deps: ['$VantrelPage', '$vantrelHalt'],
  vn_audio_stop: function(id) {
    const player = VantrelPage.players[id];
    vantrelHalt(player);
    player.offset = 0;
  },

  vn_audio_free__deps: ['$VantrelPage', '$vantrelHalt'],
  vn_audio_free: function(id) {
    vantrelHalt(VantrelPage.players[id]);
    VantrelPage.players[id] = null;
  },
});
