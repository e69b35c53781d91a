// The page's half of the web backend: what only the browser can do (its fonts and text, Web
// Audio, leaving for an address), called from engine/platform/web. Strings arrive as UTF-8
// pointers; textures are the WebGL ones of emscripten's GL layer, by their number.
//
//   Assets  tumbalo_pack_take (the page's download), tumbalo_font_add, tumbalo_fonts_ready
//   Text    tumbalo_text_width, tumbalo_font_extent, tumbalo_text_begin/draw/upload
//   Sound   tumbalo_audio_open (the output: an audio worklet, or a script node without one;
//           the program's mixer fills it through tumbalo_audio_pull)
//   Page    tumbalo_open_url, tumbalo_page_frame, tumbalo_page_ended, tumbalo_canvas_css_size,
//           tumbalo_device_pixel_ratio

var TumbaloBridge = {
  $TB: {
    canvas: null,  // the canvas text is laid out on, grown as needed
    context: null,
    families: {},  // font asset path -> CSS family name
    fontLoads: [], // the faces' loads, each settled whether or not the face is usable
    audio: null,   // the AudioContext
    output: null,  // the node the program's mixed stream plays through

    Context2d: function() {
      if (!TB.context) {
        TB.canvas = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(64, 64)
                                                          : document.createElement('canvas');
        TB.context = TB.canvas.getContext('2d', {willReadFrequently: false});
      }
      return TB.context;
    },

    // `frames` frames of the program's mixed stream (left, right interleaved), in a copy of
    // their own; silence when there is no mixer.
    Pull: function(frames) {
      var at = _tumbalo_audio_pull(frames) >> 2;
      // Read after the pull: growing the memory replaces the views.
      return at ? HEAPF32.slice(at, at + 2 * frames) : new Float32Array(2 * frames);
    },

    // Mixes `frames` frames and drops them, a block at a time (however long the page stalled).
    Skip: function(frames) {
      for (var n; frames > 0; frames -= n) _tumbalo_audio_pull(n = Math.min(frames, 4096));
    },

    // The output on the audio thread: a worklet plays frames the program mixed ahead, asking for
    // more while most of a reserve is still queued, so a stall of the page's thread shorter than
    // that loses no sound. A new sound waits behind the reserve, so it starts small (a touch must
    // be heard within 100 ms) and grows only on a device whose page answers too late to keep it
    // filled, up to kMaxLead, shrinking again while nothing is lost. Frames it had to play as silence (the page did not
    // answer in time) are mixed and dropped when it next answers, so what sounds keeps to the
    // audio service's clock.
    kLead: 0.06,
    kMaxLead: 0.15,
    OutputProcessor: function() {
      class TumbaloOutput extends AudioWorkletProcessor {
        constructor(options) {
          super();
          this.lead = options.processorOptions.lead;  // frames
          this.chunks = [];
          this.at = 0;        // frames of the first chunk already played
          this.queued = 0;    // frames in the chunks, not yet played
          this.missed = 0;    // frames played as silence since the last ask
          this.peak = 0;      // the loudest sample since the last ask
          this.asking = false;
          this.port.onmessage = (event) => {
            this.chunks.push(event.data.samples);
            this.queued += event.data.samples.length / 2;
            this.lead = event.data.lead;
            this.asking = false;
          };
        }
        process(inputs, outputs) {
          const left = outputs[0][0], right = outputs[0][1];
          for (let i = 0; i < left.length; ++i) {
            const chunk = this.chunks[0];
            if (!chunk) {
              left[i] = right[i] = 0;
              ++this.missed;
              continue;
            }
            const l = left[i] = chunk[2 * this.at], r = right[i] = chunk[2 * this.at + 1];
            this.peak = Math.max(this.peak, Math.abs(l), Math.abs(r));
            --this.queued;
            if (2 * ++this.at >= chunk.length) {
              this.chunks.shift();
              this.at = 0;
            }
          }
          // Asked for a quarter of the reserve at a time: a few asks a second, each a small mix.
          if (!this.asking && this.queued < this.lead * 0.75) {
            this.asking = true;
            this.port.postMessage({queued: this.queued, at: currentFrame + left.length,
                                   missed: this.missed, peak: this.peak});
            this.missed = 0;
            this.peak = 0;
          }
          return true;
        }
      }
      registerProcessor('tumbalo-output', TumbaloOutput);
    },

    OpenWorklet: function() {
      var source = '(' + TB.OutputProcessor.toString() + ')();';
      var module = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
      TB.audio.audioWorklet.addModule(module).then(function() {
        URL.revokeObjectURL(module);
        var node = TB.output = new AudioWorkletNode(TB.audio, 'tumbalo-output', {
          numberOfInputs: 0,
          numberOfOutputs: 1,
          outputChannelCount: [2],
          processorOptions: {lead: Math.ceil(TB.kLead * TB.audio.sampleRate)},
        });
        var rate = TB.audio.sampleRate, least = Math.ceil(TB.kLead * rate);
        var most = Math.ceil(TB.kMaxLead * rate), answered = 0;
        node.lead = least;
        node.port.onmessage = function(event) {
          // The reserve filled again as it stands now: the ask took a while to be answered,
          // and the device's clock says how much played meanwhile. Silence played (not the
          // start's, before the first answer) makes the reserve larger; a few seconds without
          // any, smaller again.
          var ask = event.data;
          if (ask.missed > 0 && answered > 0) {
            node.lead = Math.min(most, Math.ceil(node.lead * 1.5));
          } else if (answered > 0 && answered % 64 == 0) {
            node.lead = Math.max(least, Math.floor(node.lead * 0.9));
          }
          ++answered;
          var lead = node.lead;
          var played = Math.max(0, Math.round(TB.audio.currentTime * rate) - ask.at);
          TB.Skip(ask.missed);
          var chunk = TB.Pull(Math.ceil(lead - Math.max(0, ask.queued - played)));
          node.port.postMessage({samples: chunk, lead: lead}, [chunk.buffer]);
          Module['audioLead'] = lead / rate;
          // The loudest sample the output played lately, and the frames it lacked, for the
          // page's tests.
          Module['audioPeak'] = ask.peak;
          Module['audioMissed'] = (Module['audioMissed'] || 0) + ask.missed;
        };
        node.connect(TB.audio.destination);
        Module['audioOutput'] = 'worklet';
      }, function(e) {
        URL.revokeObjectURL(module);
        err('no audio worklet (' + e + "): the sound plays from the page's thread");
        TB.OpenScriptNode();
      });
    },

    // Where there is no worklet: a script node whose callback, on the page's thread, pulls
    // each block as the device wants it.
    OpenScriptNode: function() {
      TB.output = TB.audio.createScriptProcessor(2048, 0, 2);
      TB.output.onaudioprocess = function(event) {
        var out = event.outputBuffer, left = out.getChannelData(0), right = out.getChannelData(1);
        var mixed = TB.Pull(out.length), peak = 0;
        for (var i = 0; i < out.length; ++i) {
          var l = left[i] = mixed[2 * i], r = right[i] = mixed[2 * i + 1];
          peak = Math.max(peak, Math.abs(l), Math.abs(r));
        }
        Module['audioPeak'] = peak;
      };
      TB.output.connect(TB.audio.destination);
      Module['audioOutput'] = 'script';
    },

    // A font the program did not hand over (or none) is the browser's sans-serif.
    Font: function(file, pixels) {
      var family = TB.families[UTF8ToString(file)];
      return pixels + 'px ' + (family ? '"' + family + '", ' : '') + 'sans-serif';
    },
  },

  tumbalo_pack_take__deps: ['malloc'],
  tumbalo_pack_take: function(data, why, whySize) {
    var bytes = Module['pack'];
    Module['pack'] = null;  // the program's copy is the one kept
    if (!bytes) {
      stringToUTF8(Module['packError'] || 'the page did not download it', why, whySize);
      return -1;
    }
    var at = _malloc(Math.max(bytes.length, 1));
    if (!at) {
      stringToUTF8('no memory for its ' + bytes.length + ' bytes', why, whySize);
      return -1;
    }
    HEAPU8.set(bytes, at);
    HEAP32[data >> 2] = at;
    return bytes.length;
  },

  tumbalo_font_add: function(path, data, size) {
    var name = UTF8ToString(path);
    if (TB.families[name]) return;
    var family = TB.families[name] = 'tumbalo-' + name.replace(/\W/g, '-');
    try {
      var face = new FontFace(family, HEAPU8.slice(data, data + size));
      document.fonts.add(face);
      TB.fontLoads.push(face.load().catch(function(e) {
        err('cannot use the font ' + name + ': ' + e);
      }));
    } catch (e) {
      err('cannot use the font ' + name + ': ' + e);
    }
  },

  tumbalo_fonts_ready: function(ready) {
    Promise.all(TB.fontLoads).then(function() {
      {{{ makeDynCall('v', 'ready') }}}();
    });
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

  // The page's sound output at the device's rate (0 when the browser has none), fed from the
  // program's mixed stream; a page may only sound after a touch, so the first one wakes it.
  tumbalo_audio_open: function() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      TB.audio = new Context();
    } catch (e) {
      err('no sound: ' + e);
      return 0;
    }
    if (TB.audio.audioWorklet && typeof AudioWorkletNode != 'undefined') {
      TB.OpenWorklet();
    } else {
      TB.OpenScriptNode();
    }
    var wake = function() {
      if (TB.audio.state != 'running') TB.audio.resume();
    };
    ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(name) {
      window.addEventListener(name, wake, {capture: true});
    });
    return TB.audio.sampleRate;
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

autoAddDeps(TumbaloBridge, '$TB');
mergeInto(LibraryManager.library, TumbaloBridge);
