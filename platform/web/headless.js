// The elements of the web backend where there is no document (its unit tests under node):
// plain objects that keep what is set on them, so that the faces run as they do in a page.
// Read by dom.js.

var ZWHeadless = (function () {
  'use strict';

  var focused = null;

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
    return this.insertBefore(child, null);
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
  FakeElement.prototype.focus = function () { focused = this; };
  FakeElement.prototype.blur = function () { if (focused === this) focused = null; };
  FakeElement.prototype.getContext = function () { return null; };

  return {
    make: function (tag) { return new FakeElement(tag); },
    activeElement: function () { return focused; }
  };
})();
