// The browser side of the web backend: the page's elements behind the controls, their
// canvases, the keys and the stage's scale. The C++ peers call it through library.js and
// hear of input through the program's exported entries (_zahlorin_event and the others).
// Without a document (the unit tests under node) the elements are plain objects that keep
// their values, so the faces run as they do in a page.

var ZW = (function () {
  'use strict';

  var hasDom = typeof document !== 'undefined';

  var Kind = { Form: 0, Painted: 1, Panel: 2, Edit: 3, Button: 4, CheckBox: 5, Offscreen: 6 };
  var Event = { Click: 1, Key: 2, Checked: 3, Pressed: 4, Shortcut: 5 };
  var Role = {
    Window: 0, Pane: 1, StaticText: 2, Notification: 3, PushButton: 4, CheckBox: 5,
    EditableText: 6, Link: 7
  };

  // A stand-in for an element where there is no document: it keeps what is set on it.
  function FakeElement(tag) {
    this.tagName = tag.toUpperCase();
    this.style = {};
    this.attributes = {};
    this.children = [];
    this.parentNode = null;
    this.value = '';
    this.checked = false;
    this.disabled = false;
    this.hidden = false;
    this.textContent = '';
    this.tabIndex = -1;
    this.id = '';
    this.classList = { add: function () {}, remove: function () {}, toggle: function () {} };
  }
  FakeElement.prototype.setAttribute = function (name, value) {
    this.attributes[name] = String(value);
  };
  FakeElement.prototype.getAttribute = function (name) {
    return name in this.attributes ? this.attributes[name] : null;
  };
  FakeElement.prototype.removeAttribute = function (name) {
    delete this.attributes[name];
  };
  FakeElement.prototype.appendChild = function (child) {
    this.insertBefore(child, null);
    return child;
  };
  FakeElement.prototype.insertBefore = function (child, before) {
    if (child.parentNode) child.remove();
    var at = before ? this.children.indexOf(before) : -1;
    if (at < 0) this.children.push(child); else this.children.splice(at, 0, child);
    child.parentNode = this;
    return child;
  };
  FakeElement.prototype.remove = function () {
    if (!this.parentNode) return;
    var siblings = this.parentNode.children;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentNode = null;
  };
  FakeElement.prototype.replaceChildren = function () {
    this.children = [];
    this.textContent = Array.prototype.join.call(arguments, '');
  };
  FakeElement.prototype.addEventListener = function () {};
  FakeElement.prototype.focus = function () { fakeFocus = this; };
  FakeElement.prototype.blur = function () { if (fakeFocus === this) fakeFocus = null; };
  FakeElement.prototype.getContext = function () { return null; };
  var fakeFocus = null;

  function make(tag, className) {
    var el = hasDom ? document.createElement(tag) : new FakeElement(tag);
    if (className) el.className = className;
    return el;
  }
  function activeElement() {
    return hasDom ? document.activeElement : fakeFocus;
  }

  // Every element and canvas by its number; 0 is none.
  var records = [null];
  var free = [];
  var form = 0;
  var ratio = 1;      // device pixels per design pixel: the stage's scale times the screen's
  var stacked = 0;    // the stacking order of the controls made so far
  var dirty = [];     // painted controls waiting for the next frame
  var frameAsked = false;
  var firstPaint = true;
  var shortcuts = {}; // key text -> record numbers
  var measuring = null;

  function add(record) {
    var id = free.length ? free.pop() : records.length;
    records[id] = record;
    return id;
  }

  function windowed(kind) {
    return kind === Kind.Panel || kind === Kind.Edit || kind === Kind.Button ||
      kind === Kind.CheckBox;
  }

  // The element that takes the focus for a control.
  function focusable(record) {
    return record.input || record.el;
  }

  function call(name, args) {
    try {
      return Module['_' + name].apply(null, args);
    } catch (error) {
      showError(String(error && error.message ? error.message : error));
      return 0;
    }
  }

  function event(record, type, arg) {
    return call('zahlorin_event', [record.peer, type, arg || 0]);
  }

  function withString(text, use) {
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    if (!at) throw new Error('Kein Speicher mehr frei.');
    try {
      stringToUTF8(text, at, size);
      return use(at);
    } finally {
      _free(at);
    }
  }

  // What the control's key filter keeps of text that did not come from one key at a time.
  function filtered(record, text) {
    return withString(text, function (at) {
      return UTF8ToString(call('zahlorin_filter', [record.peer, at]));
    });
  }

  function showError(text) {
    if (typeof window !== 'undefined' && typeof window.zahlorinShowError === 'function') {
      window.zahlorinShowError(text);
    } else if (typeof console !== 'undefined') {
      console.error(text);
    }
  }

  // --- Painting --------------------------------------------------------------------------

  function invalidate(id) {
    var record = records[id];
    if (!record || !record.canvas) return;
    if (!record.dirty) {
      record.dirty = true;
      dirty.push(id);
    }
    if (!frameAsked && hasDom && form && records[form].shown) {
      frameAsked = true;
      requestAnimationFrame(paintDirty);
    }
  }

  function paintDirty() {
    frameAsked = false;
    var ids = dirty;
    dirty = [];
    ids.sort(function (a, b) { return records[a] && records[b] ? records[a].order - records[b].order : 0; });
    for (var i = 0; i < ids.length; i++) {
      var record = records[ids[i]];
      if (!record || !record.dirty) continue;
      record.dirty = false;
      paint(ids[i], record);
    }
    if (firstPaint && ids.length) {
      firstPaint = false;
      if (typeof performance !== 'undefined' && performance.mark) {
        performance.mark('zahlorin-first-paint');
      }
    }
  }

  function paint(id, record) {
    var canvas = record.canvas;
    var width = Math.max(0, Math.round(record.width * ratio));
    var height = Math.max(0, Math.round(record.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width; // which resets the context, its font too
      canvas.height = height;
      if (record.ctx) record.ctx.zahlorinFont = null;
    }
    if (!record.ctx) record.ctx = canvas.getContext('2d');
    if (!record.ctx || !width || !height) return;
    record.ctx.setTransform(1, 0, 0, 1, 0, 0);
    record.ctx.clearRect(0, 0, width, height);
    record.saves = 0;
    call('zahlorin_paint', [record.peer, id, ratio]);
    while (record.saves > 0) {
      record.ctx.restore();
      record.saves--;
    }
    record.ctx.zahlorinFont = null; // restore may have put back an older one
  }

  function repaintAll() {
    for (var id = 1; id < records.length; id++) {
      if (records[id] && records[id].canvas && records[id].kind !== Kind.Offscreen) invalidate(id);
    }
  }

  function context(id) {
    var record = records[id];
    return record ? record.ctx : null;
  }

  function cssColor(rgb) {
    return '#' + ('00000' + (rgb >>> 0 & 0xFFFFFF).toString(16)).slice(-6);
  }

  function measureContext() {
    if (!measuring && hasDom) measuring = make('canvas').getContext('2d');
    return measuring;
  }

  // A line's advance, the font's line height and its ascent; without a document a rough
  // guess. The same few texts are measured over and over (every paint of a label), so each
  // answer is kept.
  var measured = new Map();
  function measure(text, font, stretch) {
    var key = font + '\n' + stretch + '\n' + text;
    var known = measured.get(key);
    if (known) return known;
    var ctx = measureContext();
    var result;
    if (!ctx) {
      var size = parseFloat(/(\d+(\.\d+)?)px/.exec(font)[1]);
      result = [Math.ceil(text.length * size * 0.55 * stretch / 100), Math.ceil(size * 1.15), size];
    } else {
      setFont(ctx, font);
      var metrics = ctx.measureText(text);
      result = [metrics.width * stretch / 100,
        metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent,
        metrics.fontBoundingBoxAscent];
    }
    if (measured.size > 1000) measured.clear();
    measured.set(key, result);
    return result;
  }

  // Setting a context's font parses it anew, even to the font it has.
  function setFont(ctx, font) {
    if (ctx.zahlorinFont !== font) {
      ctx.font = font;
      ctx.zahlorinFont = font;
    }
  }

  // --- Stage -----------------------------------------------------------------------------

  function layout() {
    var record = records[form];
    if (!record || !hasDom) return;
    var desk = document.getElementById('desk') || document.body;
    var width = record.clientWidth || 1;
    var height = record.clientHeight || 1;
    var scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    if (!(scale > 0)) scale = 1;
    record.el.style.transform = 'scale(' + scale + ')';
    desk.style.width = width * scale + 'px';
    desk.style.height = height * scale + 'px';
    var newRatio = scale * (window.devicePixelRatio || 1);
    if (newRatio !== ratio) {
      ratio = newRatio;
      repaintAll();
    }
  }

  // --- Keys ------------------------------------------------------------------------------

  // The key as portable text ("F2", "Ctrl+1", "Alt+Shift+4", "Alt+Z").
  function keyText(e) {
    var key = e.key;
    if (/^Digit\d$/.test(e.code)) key = e.code.slice(5);
    else if (/^Key[A-Z]$/.test(e.code)) key = e.code.slice(3);
    else if (!/^F\d{1,2}$/.test(key)) return '';
    return (e.ctrlKey ? 'Ctrl+' : '') + (e.altKey ? 'Alt+' : '') + (e.shiftKey ? 'Shift+' : '') +
      key;
  }

  function onShortcut(e) {
    if (e.repeat || !form || !records[form].shown || records[form].ended) return;
    var ids = shortcuts[keyText(e)];
    if (!ids) return;
    for (var i = 0; i < ids.length; i++) {
      var record = records[ids[i]];
      if (record && !record.hidden && !record.disabled) {
        e.preventDefault();
        e.stopPropagation();
        event(record, Event.Shortcut);
        return;
      }
    }
  }

  function keyCode(ch) {
    var code = ch.codePointAt(0);
    return code <= 0xFF ? code : 63; // '?': beyond Latin-1
  }

  // Inserts text at the caret as typing would, within the box's limit.
  function insert(record, text) {
    var input = record.el;
    var start = input.selectionStart, end = input.selectionEnd;
    if (input.maxLength > 0) {
      var room = input.maxLength - (input.value.length - (end - start));
      text = Array.from(text).slice(0, Math.max(0, room)).join('');
    }
    if (!text) return;
    record.inserting = true;
    try {
      if (!document.execCommand('insertText', false, text)) {
        input.setRangeText(text, start, end, 'end');
      }
    } finally {
      record.inserting = false;
    }
  }

  function editKeyDown(record, e) {
    var code = 0;
    if (e.key === 'Enter') code = e.ctrlKey ? 10 : 13;
    else if (e.key === 'Backspace') code = 8;
    else if (e.key === 'Escape') code = 27;
    else if (e.ctrlKey && !e.altKey && /^Key[A-Z]$/.test(e.code)) code = e.code.charCodeAt(3) - 64;
    if (!code) return;
    var kept = event(record, Event.Key, code);
    if (code === 8 && kept === 8) {
      record.backspaceTyped = true; // its deletion follows as it is
      return;
    }
    if (code === 8 || code === 13 || code === 10 || code === 27) e.preventDefault();
    if (kept >= 0x20 && kept !== code) insert(record, String.fromCharCode(kept));
  }

  // Every way text enters the box (keys, on-screen keyboards, pasting, dropping) ends here
  // before it is inserted.
  function editBeforeInput(record, e) {
    if (record.inserting) return;
    var type = e.inputType;
    if (type === 'insertText' && e.data) {
      var kept = '';
      Array.from(e.data).forEach(function (ch) {
        var result = event(record, Event.Key, keyCode(ch));
        if (result) kept += result === keyCode(ch) ? ch : String.fromCharCode(result);
      });
      if (kept !== e.data) {
        e.preventDefault();
        insert(record, kept);
      }
    } else if (type === 'insertFromPaste' || type === 'insertFromDrop' ||
      type === 'insertReplacementText' || type === 'insertFromYank') {
      var text = e.dataTransfer ? e.dataTransfer.getData('text/plain') : (e.data || '');
      e.preventDefault();
      insert(record, filtered(record, text));
    } else if (type === 'deleteContentBackward') {
      if (record.backspaceTyped) {
        record.backspaceTyped = false;
      } else if (!event(record, Event.Key, 8)) {
        e.preventDefault(); // an on-screen keyboard's Backspace, refused
      }
    } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
      e.preventDefault();
    }
  }

  // Composed text (an input method) cannot be refused while it is composed: what the filter
  // does not keep goes once it is done.
  function editCompositionEnd(record) {
    var input = record.el;
    var kept = filtered(record, input.value);
    if (kept !== input.value) input.value = kept;
  }

  function listen(record, kind) {
    var el = record.el;
    if (!hasDom) return;
    if (kind === Kind.Edit) {
      el.addEventListener('keydown', function (e) { editKeyDown(record, e); });
      el.addEventListener('keyup', function () { record.backspaceTyped = false; });
      el.addEventListener('beforeinput', function (e) { editBeforeInput(record, e); });
      el.addEventListener('compositionend', function () { editCompositionEnd(record); });
    } else if (kind === Kind.Button) {
      el.addEventListener('click', function () { event(record, Event.Click); });
    } else if (kind === Kind.CheckBox) {
      record.input.addEventListener('change', function () {
        event(record, Event.Checked, record.input.checked ? 1 : 0);
      });
    } else if (kind === Kind.Painted) {
      el.addEventListener('pointerdown', function (e) { pointerDown(record, e); });
      el.addEventListener('pointermove', function (e) { pointerMove(record, e); });
      el.addEventListener('pointerup', function (e) { pointerUp(record, e); });
      el.addEventListener('pointercancel', function () { pointerEnd(record); });
      el.addEventListener('keydown', function (e) {
        if ((e.key === 'Enter' || e.key === ' ') && record.role === Role.Link) {
          e.preventDefault();
          event(record, Event.Click);
        }
      });
    }
  }

  // A painted control that takes clicks (a picture button, the banner) never takes the
  // focus from the control that has it: the press is the page's own.
  function pointerDown(record, e) {
    if (!record.clickable || e.button !== 0 || record.disabled) return;
    e.preventDefault();
    record.el.setPointerCapture(e.pointerId);
    record.down = true;
    setPressed(record, true);
  }
  function inside(record, e) {
    var box = record.el.getBoundingClientRect();
    return e.clientX >= box.left && e.clientX < box.right && e.clientY >= box.top &&
      e.clientY < box.bottom;
  }
  function pointerMove(record, e) {
    if (record.down) setPressed(record, inside(record, e));
  }
  function pointerUp(record, e) {
    if (!record.down) return;
    var click = inside(record, e);
    pointerEnd(record);
    if (click) event(record, Event.Click);
  }
  function pointerEnd(record) {
    record.down = false;
    setPressed(record, false);
  }
  function setPressed(record, pressed) {
    if (record.pressed === pressed) return;
    record.pressed = pressed;
    event(record, Event.Pressed, pressed ? 1 : 0);
  }

  // A caption with "&" marks: the letter after one is underlined, "&&" is an "&".
  function captionNodes(caption) {
    var nodes = [];
    var text = '';
    for (var i = 0; i < caption.length; i++) {
      if (caption[i] === '&' && i + 1 < caption.length) {
        i++;
        if (caption[i] !== '&') {
          if (text) nodes.push(text);
          text = '';
          var letter = make('u');
          letter.textContent = caption[i];
          nodes.push(hasDom ? letter : caption[i]);
          continue;
        }
      }
      text += caption[i];
    }
    if (text) nodes.push(text);
    return nodes;
  }

  function descriptionElement(record, id) {
    if (!record.description) {
      record.description = make('span', 'a11y');
      record.description.id = 'zahlorin-description-' + id;
      record.description.hidden = true;
      var owner = records[form] ? records[form].el : null;
      if (owner) owner.appendChild(record.description);
    }
    return record.description;
  }

  var roles = ['region', 'group', '', 'status', 'button', '', '', 'link'];

  return {
    Kind: Kind,

    create: function (kind, parent, peer) {
      var record = { kind: kind, peer: peer, order: ++stacked, width: 0, height: 0 };
      var el;
      if (kind === Kind.Form) {
        el = make('div', 'form');
        record.shown = false;
      } else if (kind === Kind.Painted || kind === Kind.Panel) {
        el = make('div', kind === Kind.Panel ? 'painted panel' : 'painted');
        record.canvas = make('canvas');
        record.canvas.setAttribute('aria-hidden', 'true');
        el.appendChild(record.canvas);
        record.text = make('span', 'a11y');
        el.appendChild(record.text);
      } else if (kind === Kind.Edit) {
        el = make('input', 'edit');
        el.type = 'text';
        el.setAttribute('inputmode', 'numeric');
        el.setAttribute('autocomplete', 'off');
        el.setAttribute('autocorrect', 'off');
        el.setAttribute('autocapitalize', 'off');
        el.setAttribute('spellcheck', 'false');
        el.setAttribute('enterkeyhint', 'enter');
      } else if (kind === Kind.Button) {
        el = make('button', 'button');
        el.type = 'button';
        record.caption = make('span', 'caption');
        el.appendChild(record.caption);
      } else if (kind === Kind.CheckBox) {
        el = make('label', 'checkbox');
        record.input = make('input');
        record.input.type = 'checkbox';
        record.caption = make('span', 'caption');
        el.appendChild(record.input);
        el.appendChild(record.caption);
      }
      record.el = el;
      record.windowed = windowed(kind);
      var id = add(record);
      if (el.style) {
        el.style.position = 'absolute';
        el.style.zIndex = String(record.windowed ? 100000 + stacked : stacked);
      }
      var container = parent && records[parent] ? records[parent].el : null;
      if (container) container.appendChild(el);
      record.parent = parent;
      if (kind === Kind.Form) form = id;
      listen(record, kind);
      return id;
    },

    offscreen: function (width, height, rgba) {
      var canvas = make('canvas');
      canvas.width = width;
      canvas.height = height;
      var record = { kind: Kind.Offscreen, canvas: canvas, ctx: canvas.getContext('2d'), saves: 0 };
      if (record.ctx && rgba && width > 0 && height > 0) {
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice();
        record.ctx.putImageData(new ImageData(bytes, width, height), 0, 0);
      }
      return add(record);
    },

    destroy: function (id) {
      var record = records[id];
      if (!record) return;
      if (record.el && record.el.remove) record.el.remove();
      if (record.description && record.description.remove) record.description.remove();
      ZW.setShortcuts(id, '');
      if (record.canvas) {
        record.canvas.width = 0; // hands its memory back at once
        record.canvas.height = 0;
      }
      records[id] = null;
      free.push(id);
      if (id === form) form = 0;
    },

    setName: function (id, name) {
      records[id].el.id = name;
    },

    setBounds: function (id, left, top, width, height) {
      var record = records[id];
      var resized = record.width !== width || record.height !== height;
      record.width = width;
      record.height = height;
      var style = record.el.style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
      if (resized && record.canvas) invalidate(id);
    },

    setVisible: function (id, visible) {
      var record = records[id];
      // A hidden control keeps no focus: it is on the page itself at once, not only after
      // the browser's next look at its layout.
      if (!visible && activeElement() === focusable(record)) focusable(record).blur();
      record.hidden = !visible;
      record.el.hidden = !visible;
      if (record.el.style) record.el.style.display = visible ? '' : 'none';
    },

    setEnabled: function (id, enabled) {
      var record = records[id];
      record.disabled = !enabled;
      if (record.kind === Kind.Button || record.kind === Kind.Edit) record.el.disabled = !enabled;
      if (record.input) record.input.disabled = !enabled;
      if (!record.windowed) {
        if (enabled) record.el.removeAttribute('aria-disabled');
        else record.el.setAttribute('aria-disabled', 'true');
      }
    },

    setHint: function (id, hint) {
      var el = records[id].el;
      if (hint) el.setAttribute('title', hint); else el.removeAttribute('title');
    },

    setCursor: function (id, cursor) {
      records[id].el.style.cursor = ['', 'text', 'pointer'][cursor] || '';
    },

    setFont: function (id, font, color, stretch) {
      var record = records[id];
      var style = record.el.style;
      style.font = font;
      style.color = cssColor(color);
      if (record.caption && record.caption.style) {
        // A narrower face stretched as on the desktop, so the caption keeps its width.
        record.caption.style.display = 'inline-block';
        record.caption.style.transform = stretch !== 100 ? 'scaleX(' + stretch / 100 + ')' : '';
      }
    },

    setCaption: function (id, caption) {
      var record = records[id];
      if (record.kind === Kind.Form) {
        if (hasDom) document.title = caption;
        return;
      }
      var target = record.caption || record.el;
      target.replaceChildren.apply(target, captionNodes(caption));
    },

    setChecked: function (id, checked) {
      records[id].input.checked = !!checked;
    },

    setColor: function (id, rgb) {
      records[id].el.style.backgroundColor = cssColor(rgb);
    },

    setClickable: function (id, clickable) {
      records[id].clickable = !!clickable;
    },

    setMaxLength: function (id, length) {
      var el = records[id].el;
      if (length > 0) el.maxLength = length; else el.removeAttribute('maxlength');
    },

    editText: function (id) {
      return records[id].el.value;
    },

    setEditText: function (id, text) {
      records[id].el.value = text;
    },

    focus: function (id) {
      var el = focusable(records[id]);
      if (el.focus) el.focus({ preventScroll: true });
    },

    focused: function (id) {
      var record = records[id];
      return !!record && activeElement() === focusable(record);
    },

    // Whether the keyboard focus is nowhere in particular (on the page itself).
    focusOnPage: function () {
      var active = activeElement();
      return !active || (hasDom && (active === document.body || active === document.documentElement));
    },

    setTabIndex: function (id, index) {
      focusable(records[id]).tabIndex = index;
    },

    setShortcuts: function (id, keys) {
      Object.keys(shortcuts).forEach(function (key) {
        shortcuts[key] = shortcuts[key].filter(function (other) { return other !== id; });
        if (!shortcuts[key].length) delete shortcuts[key];
      });
      keys.split(' ').filter(Boolean).forEach(function (key) {
        (shortcuts[key] = shortcuts[key] || []).push(id);
      });
    },

    setClientSize: function (id, width, height) {
      var record = records[id];
      record.clientWidth = width;
      record.clientHeight = height;
      record.el.style.width = width + 'px';
      record.el.style.height = height + 'px';
      layout();
    },

    show: function (id) {
      var record = records[id];
      if (record.shown) return;
      record.shown = true;
      if (hasDom) {
        var desk = document.getElementById('desk') || document.body;
        desk.appendChild(record.el);
        var loading = document.getElementById('loading');
        if (loading) loading.hidden = true;
        record.el.style.transformOrigin = '0 0';
        window.addEventListener('resize', layout);
        window.addEventListener('keydown', onShortcut, true);
        layout();
        repaintAll();
        paintDirty(); // the first frame at once, not one frame later
      }
    },

    end: function (id) {
      var record = records[id];
      record.ended = true;
      if (!hasDom) return;
      var desk = document.getElementById('desk');
      if (desk) desk.hidden = true;
      var end = document.getElementById('end');
      if (end) {
        end.hidden = false;
        var button = end.querySelector('button');
        if (button) button.focus();
      }
    },

    // What a screen reader gets of a control (platform/Accessible.h, mapped onto ARIA).
    accessible: function (id, role, name, description, covered, keys) {
      var record = records[id];
      var el = focusable(record);
      record.role = role;
      var ariaRole = roles[role];
      if (record.kind === Kind.Painted || record.kind === Kind.Panel || record.kind === Kind.Form) {
        if (ariaRole) el.setAttribute('role', ariaRole); else el.removeAttribute('role');
      }
      if (covered) record.el.setAttribute('aria-hidden', 'true');
      else record.el.removeAttribute('aria-hidden');
      if (role === Role.StaticText) {
        record.text.textContent = covered ? '' : name;
        el.removeAttribute('aria-label');
      } else if (role === Role.Notification) {
        el.setAttribute('aria-label', name);
        el.setAttribute('aria-live', 'polite');
        el.setAttribute('aria-atomic', 'true');
      } else if (role === Role.Pane && !name) {
        el.removeAttribute('aria-label');
      } else if (record.kind !== Kind.CheckBox && record.kind !== Kind.Button) {
        el.setAttribute('aria-label', name);
      }
      // A picture with a name is an image; the gradient, with none, is nothing to a reader.
      if (role === Role.Pane && record.kind === Kind.Painted) {
        if (name) el.setAttribute('role', 'img'); else el.removeAttribute('role');
      }
      if (role === Role.Link) el.tabIndex = 0;
      if (description) {
        descriptionElement(record, id).textContent = description;
        el.setAttribute('aria-describedby', record.description.id);
      } else {
        el.removeAttribute('aria-describedby');
      }
      if (keys) el.setAttribute('aria-keyshortcuts', keys);
      else el.removeAttribute('aria-keyshortcuts');
    },

    // A notification's lines; with announce, spoken anew even where they did not change.
    lines: function (id, first, second, announce) {
      var record = records[id];
      var text = record.text;
      var show = function () {
        if (hasDom) {
          var one = make('span', 'line');
          one.textContent = first;
          var two = make('span', 'line');
          two.textContent = second;
          text.replaceChildren(one, ' ', two);
        } else {
          text.textContent = first + ' ' + second;
        }
      };
      if (announce && hasDom) {
        text.replaceChildren();
        setTimeout(show, 100); // a frame without them, so the region changes
      } else {
        show();
      }
    },

    // Reading order: el goes just before the element of before.
    placeBefore: function (id, before) {
      var el = records[id].el, other = records[before].el;
      if (other.parentNode && other.parentNode.insertBefore) other.parentNode.insertBefore(el, other);
    },

    invalidate: invalidate,
    ratio: function () { return ratio; },

    fill: function (canvas, x, y, width, height, rgb) {
      var ctx = context(canvas);
      if (!ctx) return;
      ctx.fillStyle = cssColor(rgb);
      ctx.fillRect(x, y, width, height);
    },

    draw: function (canvas, source, x, y, width, height, smooth) {
      var ctx = context(canvas);
      var from = records[source];
      if (!ctx || !from || !from.canvas.width || !from.canvas.height) return;
      ctx.imageSmoothingEnabled = !!smooth;
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(from.canvas, x, y, width, height);
    },

    // One line of text: at the top of the box, or centred in it with middle; the font's
    // size is in device pixels already.
    text: function (canvas, x, y, width, height, text, font, rgb, stretch, align, middle) {
      var ctx = context(canvas);
      if (!ctx) return;
      var metrics = measure(text, font, stretch);
      var left = x;
      if (align === 2) left = x + (width - metrics[0]) / 2;
      else if (align === 1) left = x + width - metrics[0];
      var top = middle ? y + (height - metrics[1]) / 2 : y;
      setFont(ctx, font);
      ctx.fillStyle = cssColor(rgb);
      ctx.textBaseline = 'alphabetic';
      ctx.save();
      ctx.translate(Math.round(left), 0);
      ctx.scale(stretch / 100, 1);
      ctx.fillText(text, 0, Math.round(top + metrics[2]));
      ctx.restore();
    },

    measure: measure,

    clip: function (canvas, x, y, width, height) {
      var record = records[canvas];
      if (!record || !record.ctx) return;
      record.ctx.save();
      record.saves = (record.saves || 0) + 1;
      record.ctx.beginPath();
      record.ctx.rect(x, y, width, height);
      record.ctx.clip();
    },

    open: function (url) {
      if (hasDom && /^https?:\/\//i.test(url)) window.open(url, '_blank', 'noopener,noreferrer');
    },

    showError: showError
  };
})();
