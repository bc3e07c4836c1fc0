// The page's own behaviour in headless Chromium: its error box (modal, focus back to where it
// was, messages one after another, uncaught errors and rejections shown) and a failed load of
// the program shown in German. Runs on the built site folder with a static server of its own;
// needs node's WebSocket (node --experimental-websocket on node 20).
// Usage: node --experimental-websocket page-test.mjs SITE_DIR
// Exit status: 0 passed, 1 failed, 77 skipped (no chromium).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const site = process.argv[2];
const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.png': 'image/png' };

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  return null;
}

// Serves the site; paths in `missing` answer 404, as a server that lacks the file.
function serve(missing) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(request.url.split('?')[0]));
    const file = path === '/' ? '/index.html' : path;
    let body = null;
    if (!missing.has(file) && !file.includes('..')) {
      try {
        body = readFileSync(join(site, file));
      } catch {}
    }
    if (!body) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store' });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launch(chromium) {
  const profile = mkdtempSync(join(tmpdir(), 'zahlorin-page-test-'));
  const browser = spawn(chromium, ['--headless=new', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-sandbox', '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const wsUrl = await new Promise((resolve, reject) => {
    let text = '';
    browser.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) resolve(found[1]);
    });
    browser.on('exit', () => reject(new Error(`chromium ended: ${text}`)));
  });
  const port = new URL(wsUrl).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const socket = new WebSocket(targets.find((t) => t.type === 'page').webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  let id = 0;
  const pending = new Map();
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id && pending.has(data.id)) {
      pending.get(data.id)(data);
      pending.delete(data.id);
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    pending.set(++id, (data) => (data.error ? reject(new Error(data.error.message)) : resolve(data.result)));
    socket.send(JSON.stringify({ id, method, params }));
  });
  const js = async (expression) => {
    const result = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.text}`);
    return result.result.value;
  };
  // Waits for the page to reach a state: no time limit of its own (ctest's TIMEOUT is the limit).
  const until = async (expression) => {
    while (!(await js(expression).catch(() => false))) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  const key = async (keyName, code, keyCode) => {
    await send('Input.dispatchKeyEvent', { type: 'keyDown', key: keyName, code, windowsVirtualKeyCode: keyCode });
    await send('Input.dispatchKeyEvent', { type: 'keyUp', key: keyName, code, windowsVirtualKeyCode: keyCode });
  };
  const close = async () => {
    socket.close();
    const ended = new Promise((resolve) => browser.once('exit', resolve));
    process.kill(-browser.pid); // the browser with its helper processes
    await ended;
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return { send, js, until, key, close };
}

const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'not ok'} - ${what}`);
  if (!condition) failures.push(what);
}

const chromium = process.env.ZAHLORIN_CHROMIUM || findChromium();
if (!chromium) {
  console.log('SKIP: chromium not found (apt-get install chromium)');
  process.exit(77);
}

const boxText = `document.getElementById('error-text').textContent`;
const boxShown = `!document.getElementById('error').hidden`;
const focused = `document.activeElement && document.activeElement.id`;

// The error box over the running program.
{
  const server = await serve(new Set());
  const page = await launch(chromium);
  try {
    await page.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/` });
    await page.until(`!!document.getElementById('Edit1') && document.getElementById('loading').hidden`);
    check(!(await page.js(boxShown)), 'the program starts without an error');

    await page.js(`document.getElementById('Edit1').focus()`);
    await page.js(`zahlorinShowError('Erste Meldung'), zahlorinShowError('Zweite Meldung'), zahlorinShowError('Zweite Meldung')`);
    check((await page.js(focused)) === 'error-ok', 'the box takes the focus to OK');
    check(await page.js(`document.querySelector('main').inert`), 'the page behind the box is inert');
    await page.key('Tab', 'Tab', 9);
    check((await page.js(focused)) === 'error-ok', 'Tab keeps the focus in the box');
    await page.key('5', 'Digit5', 53);
    check((await page.js(`document.getElementById('Edit1').value`)) === '', 'keys in the box do not reach the answer box');
    await page.key('Escape', 'Escape', 27);
    check((await page.js(boxText)) === 'Zweite Meldung', 'the second message follows the first, once');
    await page.js(`document.getElementById('error-ok').click()`);
    check(!(await page.js(boxShown)), 'OK closes the box after the last message');
    check((await page.js(focused)) === 'Edit1', 'the focus goes back to the answer box');
    check(!(await page.js(`document.querySelector('main').inert`)), 'the page takes input again');

    await page.js(`setTimeout(() => { throw new TypeError('kaputt'); }), true`);
    await page.until(boxShown);
    check(/Fehler gestoßen[^]*TypeError: kaputt/.test(await page.js(boxText)), 'an uncaught error is shown with its message');
    await page.js(`document.getElementById('error-ok').click()`);
    await page.js(`Promise.reject(new Error('abgelehnt')), true`);
    await page.until(boxShown);
    check(/Fehler gestoßen[^]*abgelehnt/.test(await page.js(boxText)), 'a rejected promise is shown');
  } finally {
    await page.close();
    server.close();
  }
}

// A program that cannot be loaded: its script, or its WebAssembly.
for (const file of ['/zahlorin.js', '/zahlorin.wasm']) {
  const server = await serve(new Set([file]));
  const page = await launch(chromium);
  try {
    await page.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/` });
    await page.until(boxShown);
    check((await page.js(boxText)).startsWith('Zahlorin konnte nicht geladen werden.'), `without ${file} the page says it could not load`);
    check(await page.js(`document.getElementById('loading').hidden`), `without ${file} the loading note goes`);
    await page.js(`document.getElementById('error-ok').click()`);
    check(!(await page.js(boxShown)), `without ${file} the failure is shown once`);
  } finally {
    await page.close();
    server.close();
  }
}

if (failures.length) {
  console.log(`FAIL: ${failures.length} check(s)`);
  process.exit(1);
}
