// Headless Chromium driven over the DevTools protocol: starting the browser with a profile of
// its own, a WebSocket client from the `ws` package, and the few page helpers the test and the
// benchmarks share.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';

// The browser: $ZAHLORIN_CHROMIUM, else chromium (or chromium-browser) on PATH; null if none.
export function findChromium() {
  const isExecutable = (file) => {
    try {
      accessSync(file, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  };
  if (process.env.ZAHLORIN_CHROMIUM) {
    return isExecutable(process.env.ZAHLORIN_CHROMIUM) ? process.env.ZAHLORIN_CHROMIUM : null;
  }
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (dir && isExecutable(join(dir, name))) {
        return join(dir, name);
      }
    }
  }
  return null;
}

// `ws` comes from the node_modules that `npm ci` made in the build folder, not from the source
// tree: the folder holding it is $ZAHLORIN_NODE_MODULES.
function loadWebSocket() {
  const dir = process.env.ZAHLORIN_NODE_MODULES;
  if (!dir) {
    throw new Error('ZAHLORIN_NODE_MODULES is not set (the folder npm ci installed ws into)');
  }
  return createRequire(resolve(dir, 'package.json'))('ws');
}

export class Session {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.id = sessionId;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.id);
  }

  on(method, handler) {
    this.browser.listen(this.id, method, handler);
  }

  // The value of a page expression (awaited if it is a promise); a thrown error fails here.
  async evaluate(expression) {
    const reply = await this.send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (reply.exceptionDetails) {
      const details = reply.exceptionDetails;
      throw new Error(`page script failed: ${details.exception?.description || details.text}`);
    }
    return reply.result.value;
  }

  // Waits until the expression is truthy and returns its value. The limit is patience for a
  // slow machine, not a measured time: nothing checks how quickly the page got there.
  async waitFor(expression, what, patienceMs = 30000) {
    const until = Date.now() + patienceMs;
    for (;;) {
      // A promise that never settles must not hang the wait.
      let timer;
      const value = await Promise.race([
        this.evaluate(expression),
        new Promise((resolve) => {
          timer = setTimeout(() => resolve(undefined), Math.max(0, until - Date.now()) + 100);
        }),
      ]);
      clearTimeout(timer);
      if (value) {
        return value;
      }
      if (Date.now() > until) {
        throw new Error(`${what}: not so after ${patienceMs / 1000} s`);
      }
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
  }

  // Resolves with the parameters of the next event of this name that passes the filter.
  nextEvent(method, filter = () => true) {
    return new Promise((resolve) => {
      const handler = (params) => {
        if (filter(params)) {
          this.browser.unlisten(this.id, method, handler);
          resolve(params);
        }
      };
      this.on(method, handler);
    });
  }
}

export class Browser {
  static async launch({ chromium = findChromium(), extraArgs = [] } = {}) {
    if (!chromium) {
      throw new Error('chromium not found (set ZAHLORIN_CHROMIUM or put chromium on PATH)');
    }
    const WebSocket = loadWebSocket();
    const profile = mkdtempSync(join(tmpdir(), 'zahlorin-chromium-'));
    const args = [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-extensions',
      '--mute-audio',
      `--user-data-dir=${profile}`,
      // No host but this machine is ever looked up: nothing leaves it, not even a new tab.
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
      '--remote-debugging-port=0',
      ...extraArgs,
    ];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid?.() === 0) {
      args.push('--no-sandbox');
    }
    args.push('about:blank');
    const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    const endpoint = await new Promise((resolve, reject) => {
      const onData = (chunk) => {
        log += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(log);
        if (found) {
          child.stderr.off('data', onData);
          resolve(found[1]);
        }
      };
      child.stderr.on('data', onData);
      child.once('exit', (code) => reject(new Error(`chromium ended (${code}) before it listened:\n${log}`)));
      child.once('error', reject);
    });
    child.stderr.resume();
    const socket = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 512 * 1024 * 1024 });
    await new Promise((resolve, reject) => {
      socket.once('open', resolve);
      socket.once('error', reject);
    });
    return new Browser(child, socket, profile);
  }

  constructor(child, socket, profile) {
    this.child = child;
    this.socket = socket;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map();
    socket.on('message', (data) => this.dispatch(JSON.parse(data.toString())));
    socket.on('close', () => {
      for (const { reject, method } of this.pending.values()) {
        reject(new Error(`browser connection closed during ${method}`));
      }
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) {
        return;
      }
      this.pending.delete(message.id);
      if (message.error) {
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    const key = `${message.sessionId || ''} ${message.method}`;
    for (const handler of [...(this.listeners.get(key) || [])]) {
      handler(message.params);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) {
      message.sessionId = sessionId;
    }
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify(message));
    });
  }

  listen(sessionId, method, handler) {
    const key = `${sessionId || ''} ${method}`;
    if (!this.listeners.has(key)) {
      this.listeners.set(key, []);
    }
    this.listeners.get(key).push(handler);
  }

  unlisten(sessionId, method, handler) {
    const list = this.listeners.get(`${sessionId || ''} ${method}`) || [];
    const at = list.indexOf(handler);
    if (at >= 0) {
      list.splice(at, 1);
    }
  }

  // A new tab, attached; with a browser context id, in that context (its own cache, cookies,
  // storage and service workers).
  async newPage(browserContextId = undefined) {
    const { targetId } = await this.send('Target.createTarget', {
      url: 'about:blank',
      ...(browserContextId ? { browserContextId } : {}),
    });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Session(this, sessionId);
    page.targetId = targetId;
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    return page;
  }

  async close() {
    try {
      await Promise.race([
        this.send('Browser.close'),
        new Promise((resolve) => setTimeout(resolve, 3000)),
      ]);
    } catch {
      // the browser is going away anyway
    }
    this.socket.terminate();
    if (this.child.exitCode === null) {
      await new Promise((resolve) => {
        const timer = setTimeout(() => {
          this.child.kill('SIGKILL');
        }, 5000);
        this.child.once('exit', () => {
          clearTimeout(timer);
          resolve();
        });
      });
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Loads a URL in the page and waits for its load event.
export async function navigate(page, url) {
  const loaded = page.nextEvent('Page.loadEventFired');
  const reply = await page.send('Page.navigate', { url });
  if (reply.errorText) {
    throw new Error(`loading ${url} failed: ${reply.errorText}`);
  }
  await loaded;
}
