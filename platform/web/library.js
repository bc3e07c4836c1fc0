// The functions the web backend's C++ imports (Dom.h), each handing on to the page side in
// dom.js, with the program's UTF-8 strings read from its memory.
mergeInto(LibraryManager.library, {
  zw_create: function (kind, parent, peer) { return ZW.create(kind, parent, peer); },
  zw_offscreen: function (width, height, rgba) { return ZW.offscreen(width, height, rgba); },
  zw_destroy: function (id) { ZW.destroy(id); },
  zw_set_name: function (id, name) { ZW.setName(id, UTF8ToString(name)); },
  zw_set_bounds: function (id, left, top, width, height) {
    ZW.setBounds(id, left, top, width, height);
  },
  zw_set_visible: function (id, visible) { ZW.setVisible(id, visible); },
  zw_set_enabled: function (id, enabled) { ZW.setEnabled(id, enabled); },
  zw_set_hint: function (id, hint) { ZW.setHint(id, UTF8ToString(hint)); },
  zw_set_cursor: function (id, cursor) { ZW.setCursor(id, cursor); },
  zw_set_font: function (id, font, color, stretch) {
    ZW.setFont(id, UTF8ToString(font), color, stretch);
  },
  zw_set_caption: function (id, caption) { ZW.setCaption(id, UTF8ToString(caption)); },
  zw_set_checked: function (id, checked) { ZW.setChecked(id, checked); },
  zw_set_color: function (id, rgb) { ZW.setColor(id, rgb); },
  zw_set_clickable: function (id, clickable) { ZW.setClickable(id, clickable); },
  zw_set_max_length: function (id, length) { ZW.setMaxLength(id, length); },
  zw_edit_text__deps: ['malloc'],
  zw_edit_text: function (id) {
    var text = ZW.editText(id);
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    if (at) stringToUTF8(text, at, size);
    return at;
  },
  zw_set_edit_text: function (id, text) { ZW.setEditText(id, UTF8ToString(text)); },
  zw_focus: function (id) { ZW.focus(id); },
  zw_focused: function (id) { return ZW.focused(id) ? 1 : 0; },
  zw_focus_on_page: function () { return ZW.focusOnPage() ? 1 : 0; },
  zw_set_tab_index: function (id, index) { ZW.setTabIndex(id, index); },
  zw_set_shortcuts: function (id, keys) { ZW.setShortcuts(id, UTF8ToString(keys)); },
  zw_set_client_size: function (id, width, height) { ZW.setClientSize(id, width, height); },
  zw_show: function (id) { ZW.show(id); },
  zw_end: function (id) { ZW.end(id); },
  zw_accessible: function (id, role, name, description, covered, keys) {
    ZW.accessible(id, role, UTF8ToString(name), UTF8ToString(description), covered,
      UTF8ToString(keys));
  },
  zw_lines: function (id, first, second, announce) {
    ZW.lines(id, UTF8ToString(first), UTF8ToString(second), announce);
  },
  zw_place_before: function (id, before) { ZW.placeBefore(id, before); },
  zw_invalidate: function (id) { ZW.invalidate(id); },
  zw_fill: function (canvas, x, y, width, height, rgb) {
    ZW.fill(canvas, x, y, width, height, rgb);
  },
  zw_draw: function (canvas, source, x, y, width, height, smooth) {
    ZW.draw(canvas, source, x, y, width, height, smooth);
  },
  zw_text: function (canvas, x, y, width, height, text, font, rgb, stretch, align, middle) {
    ZW.text(canvas, x, y, width, height, UTF8ToString(text), UTF8ToString(font), rgb, stretch,
      align, middle);
  },
  zw_measure: function (text, font, stretch, out) {
    var size = ZW.measure(UTF8ToString(text), UTF8ToString(font), stretch);
    HEAPF64[out >> 3] = size[0];
    HEAPF64[(out >> 3) + 1] = size[1];
  },
  zw_clip: function (canvas, x, y, width, height) { ZW.clip(canvas, x, y, width, height); },
  zw_open: function (url) { ZW.open(UTF8ToString(url)); },
  zw_show_error: function (text) { ZW.showError(UTF8ToString(text)); },
  zw_set_interval: function (peer, interval) {
    return setInterval(function () { Module['_zahlorin_timer'](peer); }, interval);
  },
  zw_clear_interval: function (handle) { clearInterval(handle); }
});
