// The page around the program: holds the program's start until its fonts are loaded, shows
// every error in the page, and registers the service worker that keeps the site for offline use.
"use strict";

// Read by zahlorin.js, which runs after this file (both are deferred, in this order).
var Module = {};

(function () {
  var LOAD_FAILED =
    "Zahlorin konnte nicht geladen werden. Bitte prüfen Sie die Verbindung und laden Sie die Seite neu.";
  var STOPPED =
    "Zahlorin ist auf einen Fehler gestoßen und wurde angehalten. Bitte laden Sie die Seite neu.";
  var FAILED = "Zahlorin ist auf einen Fehler gestoßen.";
  // The program measures its texts when it lays out the window, so it starts only once both
  // fonts are here; if they never arrive it starts with the browser's fonts after this long.
  var FONT_PATIENCE_MS = 8000;
  var FONTS = ['700 16px "Zahlorin Serif"', '400 16px "Zahlorin Sans"'];

  var box = document.getElementById("error");
  var text = document.getElementById("error-text");
  var ok = document.getElementById("error-ok");
  var waiting = []; // messages that arrived while the box was open
  var returnFocus = null;
  var madeInert = [];
  var aborted = false;

  function setBackgroundInert(on) {
    if (on) {
      madeInert = Array.prototype.filter.call(document.querySelectorAll("main"), function (el) {
        return !el.inert;
      });
    }
    madeInert.forEach(function (el) {
      el.inert = on;
    });
  }

  window.zahlorinShowError = function (message) {
    message = String(message);
    if (!box.hidden) {
      if (message !== text.textContent && waiting.indexOf(message) < 0 && waiting.length < 5) {
        waiting.push(message);
      }
      return;
    }
    returnFocus = document.activeElement;
    text.textContent = message;
    box.hidden = false;
    setBackgroundInert(true);
    ok.focus();
  };

  function closeError() {
    if (waiting.length) {
      text.textContent = waiting.shift();
      ok.focus();
      return;
    }
    box.hidden = true;
    setBackgroundInert(false);
    var to = returnFocus;
    returnFocus = null;
    if (to && to !== document.body && to.isConnected && typeof to.focus === "function") {
      to.focus();
    }
  }

  ok.addEventListener("click", closeError);
  box.addEventListener("keydown", function (event) {
    // The box is modal: its keys stay in it, and Tab keeps the focus on OK.
    if (event.key === "Escape") {
      event.preventDefault();
      closeError();
    } else if (event.key === "Tab") {
      event.preventDefault();
      ok.focus();
    }
    event.stopPropagation();
  });

  function detail(reason) {
    if (reason instanceof Error) {
      return reason.name + ": " + reason.message;
    }
    return reason === undefined || reason === null ? "" : String(reason);
  }

  function withDetail(message, reason) {
    var more = detail(reason);
    return more ? message + "\n(" + more + ")" : message;
  }

  function loadFailed() {
    document.getElementById("loading").hidden = true;
    window.zahlorinShowError(LOAD_FAILED);
  }

  // Errors of the page's own files (capture phase: load errors do not bubble) and of the
  // program; after an abort the runtime throws once more, which the box has already shown.
  window.addEventListener(
    "error",
    function (event) {
      var el = event.target;
      if (el && (el.tagName === "SCRIPT" || (el.tagName === "LINK" && el.rel === "stylesheet"))) {
        loadFailed();
      } else if (event instanceof ErrorEvent && !aborted) {
        window.zahlorinShowError(withDetail(FAILED, event.error || event.message));
      }
    },
    true
  );
  window.addEventListener("unhandledrejection", function (event) {
    if (!aborted) {
      window.zahlorinShowError(withDetail(FAILED, event.reason));
    }
  });

  Module.onAbort = function (what) {
    // The runtime may abort again while unwinding from the first abort.
    if (aborted) {
      return;
    }
    aborted = true;
    if (Module.calledRun) {
      window.zahlorinShowError(withDetail(STOPPED, what));
    } else {
      document.getElementById("loading").hidden = true;
      window.zahlorinShowError(withDetail(LOAD_FAILED, what));
    }
  };

  Module.preRun = [
    function () {
      if (!document.fonts || !document.fonts.load) {
        return;
      }
      Module.addRunDependency("fonts");
      var held = true;
      var release = function () {
        if (held) {
          held = false;
          Module.removeRunDependency("fonts");
        }
      };
      Promise.all(
        FONTS.map(function (font) {
          return document.fonts.load(font);
        })
      ).then(release, release);
      setTimeout(release, FONT_PATIENCE_MS);
    },
  ];

  // The service worker is registered once the page has loaded and the program has started, so
  // that its copying of the site neither delays the first paint nor fetches the program twice.
  var pageLoaded = new Promise(function (resolve) {
    window.addEventListener("load", resolve);
  });
  var programStarted = new Promise(function (resolve) {
    Module.postRun = [resolve];
  });
  if ("serviceWorker" in navigator) {
    Promise.all([pageLoaded, programStarted]).then(function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        // Without it the page still works; it only is not kept for offline use.
        console.warn("Zahlorin: the service worker could not be registered:", error);
      });
    });
  }

  document.querySelector("#end button").addEventListener("click", function () {
    location.reload();
  });
})();
