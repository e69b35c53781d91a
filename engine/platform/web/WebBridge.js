// The page's half of the web backend: what only the browser can do (its fonts and text, Web
// Audio, leaving for an address), called from engine/platform/web. Strings arrive as UTF-8
// pointers; textures are the WebGL ones of emscripten's GL layer, by their number.
//
//   Text    tumbalo_text_width, tumbalo_font_extent, tumbalo_text_begin/draw/upload
//   Sound   tumbalo_audio_start/stop/gain/release (one gain node per channel)
//   Page    tumbalo_open_url, tumbalo_page_frame, tumbalo_page_ended, tumbalo_canvas_css_size,
//           tumbalo_device_pixel_ratio

var TumbaloBridge = {
  $TB: {
    canvas: null,  // the canvas text is laid out on, grown as needed
    context: null,
    families: {},  // font file -> CSS family name, registered on first use
    audio: null,   // the AudioContext, made on the first sound
    clips: {},     // file -> {buffer, waiting: [channels]} (buffer null while decoding)
    channels: {},  // channel -> {gain, source, file, startedAt, loop, token}

    Context2d: function() {
      if (!TB.context) {
        TB.canvas = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(64, 64)
                                                          : document.createElement('canvas');
        TB.context = TB.canvas.getContext('2d', {willReadFrequently: false});
      }
      return TB.context;
    },

    // A font file of the virtual file system as a family of the page. The page registers the
    // shipped fonts before the game starts (so they are ready when first measured); one it did
    // not know is registered here, and the browser's own sans-serif stands in until it loads.
    Family: function(file) {
      var family = TB.families[file] || (Module['fontFamilies'] || {})[file];
      if (family) return family;
      family = 'tumbalo-font-' + Object.keys(TB.families).length;
      TB.families[file] = family;
      try {
        var face = new FontFace(family, FS.readFile(file));
        face.load().then(function() { document.fonts.add(face); }, function(e) {
          err('cannot use the font ' + file + ': ' + e);
        });
        document.fonts.add(face);
      } catch (e) {
        err('cannot read the font ' + file + ': ' + e);
      }
      return family;
    },

    Font: function(file, pixels) {
      return pixels + 'px "' + TB.Family(UTF8ToString(file)) + '", sans-serif';
    },

    Audio: function() {
      if (!TB.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        TB.audio = new Context();
        // A page may only start sound after a touch: the first one wakes the context.
        var wake = function() {
          if (TB.audio.state != 'running') TB.audio.resume();
        };
        ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(name) {
          window.addEventListener(name, wake, {capture: true});
        });
      }
      return TB.audio;
    },

    Channel: function(channel) {
      var c = TB.channels[channel];
      if (!c) {
        var audio = TB.Audio();
        c = TB.channels[channel] = {gain: audio.createGain(), source: null, token: 0};
        c.gain.connect(audio.destination);
      }
      return c;
    },

    // Starts what the channel was asked to play, `late` seconds into the clip: the engine's
    // clock started the sound when it was asked, so a clip that took time to decode joins in
    // where it would be by now, and ends when the engine says it does.
    Play: function(c, buffer) {
      var audio = TB.audio;
      var late = Math.max(0, audio.currentTime - c.startedAt);
      if (!c.loop && late >= buffer.duration) return;
      var source = audio.createBufferSource();
      source.buffer = buffer;
      source.loop = c.loop;
      source.connect(c.gain);
      source.start(0, c.loop ? late % buffer.duration : late);
      c.source = source;
    },

    Silence: function(c) {
      c.token++;
      if (c.source) {
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
        c.source = null;
      }
    },
  },

  tumbalo_text_width: function(file, pixels, text) {
    var context = TB.Context2d();
    context.font = TB.Font(file, pixels);
    return context.measureText(UTF8ToString(text)).width;
  },

  tumbalo_font_extent: function(file, pixels, ascent, descent) {
    var context = TB.Context2d();
    context.font = TB.Font(file, pixels);
    var m = context.measureText('Hg');
    var up = m.fontBoundingBoxAscent, down = m.fontBoundingBoxDescent;
    if (up === undefined) up = pixels * 0.9, down = pixels * 0.3;
    HEAP32[ascent >> 2] = Math.ceil(up);
    HEAP32[descent >> 2] = Math.ceil(down);
  },

  tumbalo_text_begin: function(width, height) {
    var context = TB.Context2d();
    if (TB.canvas.width < width || TB.canvas.height < height) {
      TB.canvas.width = Math.max(TB.canvas.width, width);
      TB.canvas.height = Math.max(TB.canvas.height, height);
    }
    context.clearRect(0, 0, width, height);
    TB.width = width;
    TB.height = height;
  },

  tumbalo_text_draw: function(file, pixels, r, g, b, a, x, baseline, text) {
    var context = TB.context;
    context.font = TB.Font(file, pixels);
    context.textBaseline = 'alphabetic';
    context.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
    context.fillText(UTF8ToString(text), x, baseline);
  },

  // The block drawn since tumbalo_text_begin becomes the texture's picture (straight alpha, as
  // every picture of the drawer).
  tumbalo_text_upload: function(texture) {
    var gl = GLctx;
    var pixels = TB.context.getImageData(0, 0, TB.width, TB.height);
    gl.bindTexture(gl.TEXTURE_2D, GL.textures[texture]);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, TB.width, TB.height, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                  new Uint8Array(pixels.data.buffer));
  },

  tumbalo_audio_start: function(channel, file, volume, mute, loop) {
    if (!TB.Audio()) return;
    var c = TB.Channel(channel);
    TB.Silence(c);
    var path = UTF8ToString(file);
    c.file = path;
    c.loop = !!loop;
    c.startedAt = TB.audio.currentTime;
    c.gain.gain.value = mute ? 0 : volume;
    var clip = TB.clips[path];
    if (clip && clip.buffer) return TB.Play(c, clip.buffer);
    var token = c.token;
    var start = function(buffer) {
      if (c.token == token) TB.Play(c, buffer);
    };
    if (clip) return clip.waiting.push(start);
    clip = TB.clips[path] = {buffer: null, waiting: [start]};
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return err('cannot play ' + path + ': ' + e);
    }
    TB.audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
        .then(function(buffer) {
          clip.buffer = buffer;
          clip.waiting.forEach(function(f) { f(buffer); });
          clip.waiting = [];
        }, function(e) {
          err('cannot play ' + path + ': ' + e);
          clip.waiting = [];
        });
  },

  tumbalo_audio_stop: function(channel) {
    var c = TB.channels[channel];
    if (c) TB.Silence(c);
  },

  tumbalo_audio_gain: function(channel, gain) {
    if (!TB.Audio()) return;
    TB.Channel(channel).gain.gain.value = gain;
  },

  tumbalo_audio_release: function(channel) {
    var c = TB.channels[channel];
    if (!c) return;
    TB.Silence(c);
    c.gain.disconnect();
    delete TB.channels[channel];
  },

  tumbalo_open_url: function(url) {
    var address = UTF8ToString(url);
    if (Module['onOpenUrl']) Module['onOpenUrl'](address);
    try {
      window.open(address, '_blank', 'noopener');  // gives no window back, by design
    } catch (e) {
      err('cannot open ' + address + ': ' + e);
      return 0;
    }
    return 1;
  },

  tumbalo_page_frame: function(time, cost) {
    if (Module['onFrame']) Module['onFrame'](time, cost);
  },

  tumbalo_page_ended: function() {
    if (Module['onEnded']) Module['onEnded']();
  },

  tumbalo_canvas_css_size: function(width, height) {
    var canvas = Module['canvas'];
    var box = canvas.getBoundingClientRect();
    HEAPF64[width >> 3] = box.width;
    HEAPF64[height >> 3] = box.height;
  },

  tumbalo_device_pixel_ratio: function() {
    return window.devicePixelRatio || 1;
  },
};

TumbaloBridge.$TB__deps = ['$FS'];
autoAddDeps(TumbaloBridge, '$TB');
mergeInto(LibraryManager.library, TumbaloBridge);
