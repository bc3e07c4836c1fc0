// The browser side of the web backend: the page's elements behind the controls, their
// canvases, the keys that press controls and the stage's scale. The C++ peers call it
// through library.js and hear of input through the program's exported entries
// (_zahlorin_event and the others). It draws with canvas.js, takes the answer box's input
// with answer-box.js and, without a document (the unit tests under node), makes the elements
// of headless.js.

var ZW = (function () {
  'use strict';

  var hasDom = typeof document !== 'undefined';

  var Kind = { Form: 0, Painted: 1, Panel: 2, Edit: 3, Button: 4, CheckBox: 5, Offscreen: 6 };
  var Event = { Click: 1, Key: 2, Checked: 3, Pressed: 4, Shortcut: 5 };
  var Role = {
    Window: 0, Pane: 1, StaticText: 2, Notification: 3, PushButton: 4, CheckBox: 5,
    EditableText: 6, Link: 7
  };

  function make(tag, className) {
    var el = hasDom ? document.createElement(tag) : ZWHeadless.make(tag);
    if (className) el.className = className;
    return el;
  }
  function activeElement() {
    return hasDom ? document.activeElement : ZWHeadless.activeElement();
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
      if (record.ctx) ZWCanvas.forgetFont(record.ctx);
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
    ZWCanvas.forgetFont(record.ctx); // restore may have put back an older one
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

  function listen(record, kind) {
    var el = record.el;
    if (!hasDom) return;
    if (kind === Kind.Edit) {
      ZWAnswerBox.listen(record, {
        key: function (code) { return event(record, Event.Key, code); },
        filter: function (text) { return filtered(record, text); }
      });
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
      style.color = ZWCanvas.cssColor(color);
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
      records[id].el.style.backgroundColor = ZWCanvas.cssColor(rgb);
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

    fill: function (canvas, x, y, width, height, rgb) {
      var ctx = context(canvas);
      if (ctx) ZWCanvas.fill(ctx, x, y, width, height, rgb);
    },

    draw: function (canvas, source, x, y, width, height, smooth) {
      var ctx = context(canvas);
      var from = records[source];
      if (ctx && from) ZWCanvas.draw(ctx, from.canvas, x, y, width, height, smooth);
    },

    text: function (canvas, x, y, width, height, text, font, rgb, stretch, align, middle) {
      var ctx = context(canvas);
      if (ctx) ZWCanvas.text(ctx, x, y, width, height, text, font, rgb, stretch, align, middle);
    },

    measure: ZWCanvas.measure,

    clip: function (canvas, x, y, width, height) {
      var record = records[canvas];
      if (!record || !record.ctx) return;
      record.saves = (record.saves || 0) + 1;
      ZWCanvas.clip(record.ctx, x, y, width, height);
    },

    open: function (url) {
      if (hasDom) window.open(url, '_blank', 'noopener,noreferrer');
    },

    showError: showError
  };
})();
