// The drawing of the web backend on a canvas's 2D context, in its device pixels, and the
// measuring of texts. Read by dom.js.

var ZWCanvas = (function () {
  'use strict';

  var measuring = null;
  var measured = new Map();

  function cssColor(rgb) {
    return '#' + ('00000' + (rgb >>> 0 & 0xFFFFFF).toString(16)).slice(-6);
  }

  // Setting a context's font parses it anew, even to the font it has.
  function setFont(ctx, font) {
    if (ctx.zahlorinFont !== font) {
      ctx.font = font;
      ctx.zahlorinFont = font;
    }
  }

  // A line's advance, the font's line height and its ascent; without a document a rough
  // guess. The same few texts are measured over and over (every paint of a label), so each
  // answer is kept.
  function measure(text, font, stretch) {
    var key = font + '\n' + stretch + '\n' + text;
    var known = measured.get(key);
    if (known) return known;
    if (!measuring && typeof document !== 'undefined') {
      measuring = document.createElement('canvas').getContext('2d');
    }
    var result;
    if (!measuring) {
      var size = parseFloat(/(\d+(\.\d+)?)px/.exec(font)[1]);
      result = [Math.ceil(text.length * size * 0.55 * stretch / 100), Math.ceil(size * 1.15), size];
    } else {
      setFont(measuring, font);
      var metrics = measuring.measureText(text);
      result = [metrics.width * stretch / 100,
        metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent,
        metrics.fontBoundingBoxAscent];
    }
    if (measured.size > 1000) measured.clear();
    measured.set(key, result);
    return result;
  }

  return {
    cssColor: cssColor,
    measure: measure,

    // The context was reset (its canvas resized) or restored: its font is unknown.
    forgetFont: function (ctx) { ctx.zahlorinFont = null; },

    fill: function (ctx, x, y, width, height, rgb) {
      ctx.fillStyle = cssColor(rgb);
      ctx.fillRect(x, y, width, height);
    },

    draw: function (ctx, source, x, y, width, height, smooth) {
      if (!source.width || !source.height) return;
      ctx.imageSmoothingEnabled = !!smooth;
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(source, x, y, width, height);
    },

    // One line of text: at the top of the box, or centred in it with middle, aligned
    // horizontally (0 left, 1 right, 2 centre), stretched by stretch per cent; the font's size
    // is in device pixels already.
    text: function (ctx, x, y, width, height, text, font, rgb, stretch, align, middle) {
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

    // Painting is limited to the rectangle from now on, until the paint's end restores it.
    clip: function (ctx, x, y, width, height) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, width, height);
      ctx.clip();
    }
  };
})();
