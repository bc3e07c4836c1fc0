#pragma once

// The page side of the web backend (dom.js and the files it reads, reached through
// library.js): the elements behind the controls, their canvases, timers and the page's own
// boxes. Elements and canvases are known by a number; strings are UTF-8.

#include <cstdint>

// What an element is made as (dom.js's Kind).
enum class TElementKind { Form, Painted, Panel, Edit, Button, CheckBox };

// What the page tells a peer (zahlorin_event's type, dom.js's Event).
enum class TPageEvent { Click = 1, Key, Checked, Pressed, Shortcut };

extern "C" {
int zw_create(int kind, int parent, std::uintptr_t peer);
// A canvas of its own of width x height device pixels, filled with rgba (straight alpha,
// 4 bytes a pixel, top row first), to draw from.
int zw_offscreen(int width, int height, const std::uint8_t* rgba);
void zw_destroy(int id);
void zw_set_name(int id, const char* name);
void zw_set_bounds(int id, int left, int top, int width, int height);
void zw_set_visible(int id, int visible);
void zw_set_enabled(int id, int enabled);
void zw_set_hint(int id, const char* hint);
void zw_set_cursor(int id, int cursor);
void zw_set_font(int id, const char* font, int color, int stretch);
// A button's or check box's caption with its "&" marks, or the form's title.
void zw_set_caption(int id, const char* caption);
void zw_set_checked(int id, int checked);
void zw_set_color(int id, int rgb);
// Whether a painted control takes presses (a picture button, a picture with a click).
void zw_set_clickable(int id, int clickable);
void zw_set_max_length(int id, int length);
// The edit box's text, allocated with malloc: the caller frees it.
char* zw_edit_text(int id);
void zw_set_edit_text(int id, const char* text);
void zw_focus(int id);
int zw_focused(int id);
int zw_focus_on_page();
void zw_set_tab_index(int id, int index);
// The keys that press the control from anywhere on the page, space separated.
void zw_set_shortcuts(int id, const char* keys);
void zw_set_client_size(int id, int width, int height);
void zw_show(int id);
void zw_end(int id);
void zw_accessible(int id, int role, const char* name, const char* description, int covered,
                   const char* keys);
void zw_lines(int id, const char* first, const char* second, int announce);
void zw_place_before(int id, int before);
void zw_invalidate(int id);
// Painting, in the canvas's device pixels.
void zw_fill(int canvas, int x, int y, int width, int height, int rgb);
void zw_draw(int canvas, int source, int x, int y, int width, int height, int smooth);
void zw_text(int canvas, int x, int y, int width, int height, const char* text, const char* font,
             int rgb, int stretch, int align, int middle);
// The text's advance and the font's line height, into out[0] and out[1].
void zw_measure(const char* text, const char* font, int stretch, double* out);
void zw_clip(int canvas, int x, int y, int width, int height);
void zw_open(const char* url);
void zw_show_error(const char* text);
int zw_set_interval(std::uintptr_t peer, int interval);
void zw_clear_interval(int handle);
}
