// Benchmarks of the browser build, in headless Chromium over the DevTools protocol:
//   size   every file the page loads, gzip-compressed at level 9 as a server would send it
//          (a file gzip does not shrink, such as a font, as it is; goal: at most 300 kB), and
//          what the service worker fetches on top for its copy;
//   paint  the first question painted, from the local server with a cold cache, against a
//          static page with the same texts and fonts from the same server, in turns (goal: the
//          median ratio at most 1.5).
// Usage: node web-bench.mjs size|paint|all SITE_DIR [ROUNDS]
//        (ZAHLORIN_NODE_MODULES: where ws is installed)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Browser, findChromium, navigate } from '../../tests/web/cdp.mjs';
import { serve } from '../../tests/web/server.mjs';

const [what = 'all', siteDir, roundsArg] = process.argv.slice(2);
if (!siteDir || !['size', 'paint', 'all'].includes(what)) {
  console.error('usage: node web-bench.mjs size|paint|all SITE_DIR [ROUNDS]');
  process.exit(2);
}
const rounds = Number(roundsArg || 15);
const chromium = findChromium();
if (!chromium) {
  console.log('SKIP: chromium not found (apt-get install chromium, or set ZAHLORIN_CHROMIUM)');
  process.exit(77);
}

const programMark = 'zahlorin-first-paint';
const staticMark = 'static-first-paint';
const kB = (bytes) => (bytes / 1000).toFixed(1);

// The static page to measure against: the window's texts in the shipped fonts, declared by
// the site's own style sheet and preloaded as the site's page preloads them. Its first paint
// is the frame after both fonts have loaded.
function staticPage() {
  const css = readFileSync(join(siteDir, 'style.css'), 'utf8');
  const fonts = [...css.matchAll(/url\(\s*["']?([^"')]+\.woff2)["']?\s*\)/g)].map((m) => m[1]);
  const preload = fonts
    .map((f) => `<link rel="preload" href="${f}" as="font" type="font/woff2" crossorigin>`)
    .join('\n');
  const html = `<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>Zahlorin v 1.0 Beta</title>
${preload}
<link rel="stylesheet" href="style.css">
<style>
#bench-stage { position: relative; width: 600px; height: 349px; background: #0a0;
  font: 11px "Zahlorin Sans"; color: #000; }
#bench-stage .big { font: bold 96px "Zahlorin Serif"; color: #ff0; }
#bench-stage .mid { font: bold 21px "Zahlorin Serif"; }
#bench-stage .small { font: bold 13px "Zahlorin Serif"; color: #f00; }
</style>
</head>
<body>
<div id="bench-stage">
<p class="big">10 * 2 = 20</p>
<p class="mid">Das ist richtig!!</p>
<p class="small">Sie üben jetzt bis: 10</p>
<p>Das richtige Zeigen · Weiter nächstes · Keine lust mehr !!!!</p>
<p>Bis jetzt Richtig ! : 0 · Bis jetzt Falsch ! : 0 · Erst mal einprägen !!</p>
<p>x 2 · x 3 · x 4 · x 5 · x 6 · x 7 · x 8 · x 9 · Bis 10 · Bis 20</p>
</div>
<script src="bench-static.js"></script>
</body>
</html>
`;
  const script = `Promise.all([
  document.fonts.load('bold 96px "Zahlorin Serif"'),
  document.fonts.load('11px "Zahlorin Sans"'),
]).then(() => requestAnimationFrame(() => performance.mark('${staticMark}')));
`;
  return { '/bench-static.html': html, '/bench-static.js': script };
}

// A fresh browser context: its own empty cache and no service worker.
async function freshPage(browser) {
  const { browserContextId } = await browser.send('Target.createBrowserContext', {});
  const page = await browser.newPage(browserContextId);
  await page.send('Emulation.setDeviceMetricsOverride', {
    width: 600,
    height: 349,
    deviceScaleFactor: 1,
    mobile: false,
  });
  page.dispose = () => browser.send('Target.disposeBrowserContext', { browserContextId });
  return page;
}

const programShown = `!!document.querySelector('#desk #Form1') &&
  (() => { const l = document.getElementById('loading'); return !l || l.hidden || !l.checkVisibility(); })()`;

async function transferSize(browser) {
  const server = await serve(siteDir, { gzip: true });
  try {
    const page = await freshPage(browser);
    const loaded = new Map(); // request id -> path
    page.on('Network.requestWillBeSent', ({ requestId, request }) => {
      if (request.url.startsWith(server.url)) {
        loaded.set(requestId, new URL(request.url).pathname);
      }
    });
    await page.send('Network.enable');
    await navigate(page, server.url);
    await page.waitFor(programShown, 'the program shows its window');
    // The service worker's copy is made after the page has started; wait for it.
    await page.waitFor(
      `Promise.race([navigator.serviceWorker.ready.then((r) => !!r.active),
        new Promise((r) => setTimeout(() => r(false), 500))])`,
      'the service worker is active',
    );
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await page.dispose();

    // What was sent for each path, from the server's log: a request the service worker
    // answered still reached the server once, through the worker.
    const sent = new Map(); // path -> { raw, gzip } bytes of its body
    for (const entry of server.log) {
      if (entry.status === 200) {
        sent.set(entry.path, { raw: entry.bytes, gzip: entry.sent });
      }
    }
    const pagePaths = [...new Set(loaded.values())].filter((p) => sent.has(p)).sort();
    console.log('Files the page loads (bytes of the file, and as sent: gzip -9 where that is smaller):');
    console.log('| file | bytes | sent |');
    console.log('| --- | ---: | ---: |');
    let raw = 0;
    let gzip = 0;
    for (const path of pagePaths) {
      const { raw: r, gzip: g } = sent.get(path);
      raw += r;
      gzip += g;
      console.log(`| ${path} | ${r} | ${g} |`);
    }
    console.log(`| total | ${raw} | ${gzip} |`);
    const extra = [...sent.keys()].filter((p) => !pagePaths.includes(p)).sort();
    const extraBytes = extra.reduce((sum, p) => sum + sent.get(p).gzip, 0);
    const fetches = server.log.filter((e) => e.status === 200).length;
    console.log(
      `page: ${pagePaths.length} files, ${kB(gzip)} kB sent gzip-compressed (${kB(raw)} kB plain); ` +
        `goal at most 300 kB: ${gzip <= 300000 ? 'met' : 'NOT met'}`,
    );
    console.log(
      `service worker, on top: ${extra.length} more files (${extra.join(', ') || 'none'}), ${kB(extraBytes)} kB ` +
        `gzip-compressed; ${fetches} answers in all, the page's files fetched again for its cache`,
    );
    return gzip <= 300000;
  } finally {
    await server.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function firstPaint(browser) {
  const server = await serve(siteDir, { extra: staticPage() });
  try {
    // The time of a performance mark after navigation start, in the page's own clock.
    const measure = async (path, mark, ready) => {
      const page = await freshPage(browser);
      try {
        await navigate(page, new URL(path, server.url).href);
        await page.waitFor(ready, `${path}: ${ready}`);
        const time = await page.waitFor(
          `performance.getEntriesByName('${mark}')[0]?.startTime`,
          `${path} sets the performance mark '${mark}'`,
        );
        // Where the time went: when the page's scripts and the wasm file had arrived, and
        // when its HTML was parsed.
        const parts = await page.evaluate(`(() => {
          const end = (suffix) => Math.max(0, ...performance.getEntriesByType('resource')
            .filter((e) => e.name.endsWith(suffix)).map((e) => e.responseEnd));
          const nav = performance.getEntriesByType('navigation')[0];
          return { parsed: nav.domContentLoadedEventEnd, fonts: end('.woff2'), wasm: end('.wasm'), js: end('zahlorin.js') };
        })()`);
        return { time, ...parts };
      } finally {
        await page.dispose();
      }
    };
    const kinds = {
      static: () => measure('/bench-static.html', staticMark, 'true'),
      program: () => measure('/', programMark, programShown),
    };
    // One warm-up of each, not counted: the browser's own first use of its code.
    await kinds.static();
    await kinds.program();
    const times = { static: [], program: [] };
    for (let round = 0; round < rounds; round++) {
      const order = round % 2 ? ['program', 'static'] : ['static', 'program'];
      for (const kind of order) {
        times[kind].push(await kinds[kind]());
      }
    }
    const ms = (v) => v.toFixed(1);
    const series = (kind, key = 'time') => times[kind].map((t) => t[key]);
    const parts = (kind) =>
      ['parsed', 'fonts', 'js', 'wasm']
        .filter((key) => median(series(kind, key)) > 0)
        .map((key) => `${key} ${ms(median(series(kind, key)))}`)
        .join(', ');
    const [s, p] = [median(series('static')), median(series('program'))];
    console.log(`first paint, ${rounds} turns each, cold cache, ms after navigation start:`);
    for (const [kind, label] of [['static', 'static page'], ['program', 'program    ']]) {
      const all = series(kind);
      console.log(
        `  ${label}: median ${ms(median(all))} (min ${ms(Math.min(...all))}, max ${ms(Math.max(...all))}); ` +
          `medians of: ${parts(kind)}`,
      );
    }
    console.log(`  ratio program / static: ${(p / s).toFixed(2)}; goal at most 1.5: ${p / s <= 1.5 ? 'met' : 'NOT met'}`);
    return p / s <= 1.5;
  } finally {
    await server.close();
  }
}

const browser = await Browser.launch({ chromium });
let met = true;
try {
  if (what === 'size' || what === 'all') {
    met = (await transferSize(browser)) && met;
  }
  if (what === 'paint' || what === 'all') {
    met = (await firstPaint(browser)) && met;
  }
} finally {
  await browser.close();
}
process.exit(met ? 0 : 1);
