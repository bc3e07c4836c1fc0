// The answer box of the web backend: every way a character enters it (keys, an on-screen
// keyboard, pasting, dropping, an input method) goes through the program's key filter first.
// Read by dom.js, which hands it, as host, the program's filter: key(code) for one character
// (Latin-1; what it returns is typed, 0 nothing) and filter(text) for text that comes at once.

var ZWAnswerBox = (function () {
  'use strict';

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

  function keyDown(record, e) {
    var code = 0;
    if (e.key === 'Enter') code = e.ctrlKey ? 10 : 13;
    else if (e.key === 'Backspace') code = 8;
    else if (e.key === 'Escape') code = 27;
    else if (e.ctrlKey && !e.altKey && /^Key[A-Z]$/.test(e.code)) code = e.code.charCodeAt(3) - 64;
    if (!code) return;
    var kept = record.host.key(code);
    if (code === 8 && kept === 8) {
      record.backspaceTyped = true; // its deletion follows as it is
      return;
    }
    if (code === 8 || code === 13 || code === 10 || code === 27) e.preventDefault();
    if (kept >= 0x20 && kept !== code) insert(record, String.fromCharCode(kept));
  }

  // Every way text enters the box (keys, on-screen keyboards, pasting, dropping) ends here
  // before it is inserted.
  function beforeInput(record, e) {
    if (record.inserting) return;
    var type = e.inputType;
    if (type === 'insertText' && e.data) {
      var kept = '';
      Array.from(e.data).forEach(function (ch) {
        var result = record.host.key(keyCode(ch));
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
      insert(record, record.host.filter(text));
    } else if (type === 'deleteContentBackward') {
      if (record.backspaceTyped) {
        record.backspaceTyped = false;
      } else if (!record.host.key(8)) {
        e.preventDefault(); // an on-screen keyboard's Backspace, refused
      }
    } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
      e.preventDefault();
    }
  }

  // Composed text (an input method) cannot be refused while it is composed: what the filter
  // does not keep goes once it is done.
  function compositionEnd(record) {
    var input = record.el;
    var kept = record.host.filter(input.value);
    if (kept !== input.value) input.value = kept;
  }

  return {
    listen: function (record, host) {
      record.host = host;
      var el = record.el;
      el.addEventListener('keydown', function (e) { keyDown(record, e); });
      el.addEventListener('keyup', function () { record.backspaceTyped = false; });
      el.addEventListener('beforeinput', function (e) { beforeInput(record, e); });
      el.addEventListener('compositionend', function () { compositionEnd(record); });
    }
  };
})();
