// The browser build end to end: serves the built site folder on 127.0.0.1, opens it in
// headless Chromium and uses it as a child would, over the DevTools protocol; then checks the
// stage against the Linux window's screenshot, Quit's end screen and a start with no network.
// Usage: node e2e.mjs SITE_DIR SCREENSHOT_PNG   (ZAHLORIN_NODE_MODULES: where ws is installed)
// Exit status: 0 passed, 1 failed, 77 skipped (no chromium).
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { Browser, findChromium, navigate } from './cdp.mjs';
import { compareRegion, decodePng, stageRegions } from './png.mjs';
import { serve } from './server.mjs';

const [siteDir, screenshotFile] = process.argv.slice(2);
if (!siteDir || !screenshotFile) {
  console.error('usage: node e2e.mjs SITE_DIR SCREENSHOT_PNG');
  process.exit(2);
}
const chromium = findChromium();
if (!chromium) {
  console.log('SKIP: chromium not found (apt-get install chromium, or set ZAHLORIN_CHROMIUM)');
  process.exit(77);
}
if (!existsSync(`${siteDir}/index.html`)) {
  console.error(`FAIL: no built site in ${siteDir} (tools/web/build.sh builds it)`);
  process.exit(1);
}

const title = 'Zahlorin v 1.0 Beta';
const server = await serve(siteDir);
const browser = await Browser.launch({ chromium });
const page = await browser.newPage();
const problems = []; // page errors, shown with a failure
page.on('Runtime.exceptionThrown', ({ exceptionDetails: d }) =>
  problems.push(`uncaught: ${d.exception?.description || d.text}`),
);
page.on('Runtime.consoleAPICalled', ({ type, args }) => {
  if (type === 'error') {
    problems.push(`console.error: ${args.map((a) => a.value ?? a.description).join(' ')}`);
  }
});

// Every request the page makes, to check that nothing comes from another origin.
const requested = [];
page.on('Network.requestWillBeSent', ({ request }) => requested.push(request.url));

// ---- reading the page ------------------------------------------------------------------------

const js = (fn, ...args) => page.evaluate(`(${fn})(${args.map((a) => JSON.stringify(a)).join(',')})`);
const shown = (selector) =>
  js((s) => {
    const el = document.querySelector(s);
    return !!el && !el.closest('[hidden]') && el.checkVisibility({ visibilityProperty: true });
  }, selector);
const focusedId = () =>
  js(() => {
    const el = document.activeElement;
    return el && el !== document.body ? el.id || el.closest('[id]')?.id || el.tagName : '';
  });
const editValue = () => js(() => document.getElementById('Edit1').value);
// What a painted label offers instead of its pixels: its aria-label, else its text.
const labelText = (id) =>
  js((i) => {
    const el = document.getElementById(i);
    return el ? (el.getAttribute('aria-label') ?? el.textContent).trim() : null;
  }, id);
const count = async (id) => {
  const text = await labelText(id);
  const found = /(\d+)\s*$/.exec(text || '');
  return found ? Number(found[1]) : NaN;
};
const panelText = () => js(() => document.getElementById('Panel1').textContent.replace(/\s+/g, ' ').trim());
// The stage-relative place of an element, in design pixels (the test runs at scale 1).
const placeOf = (id) =>
  js((i) => {
    const stage = document.getElementById('Form1').getBoundingClientRect();
    const r = document.getElementById(i).getBoundingClientRect();
    return [Math.round(r.left - stage.left), Math.round(r.top - stage.top), Math.round(r.width), Math.round(r.height)];
  }, id);

// The accessibility tree: Chromium's own, as screen readers get it.
async function axTree() {
  const { nodes } = await page.send('Accessibility.getFullAXTree');
  return nodes;
}
async function backendIdsUnder(selector) {
  const { root } = await page.send('DOM.getDocument', { depth: -1 });
  const found = [];
  const walk = (node, inside) => {
    const here = inside || node.attributes?.some((v, i, a) => i % 2 === 0 && v === 'id' && a[i + 1] === selector);
    if (here) {
      found.push(node.backendNodeId);
    }
    for (const child of node.children || []) {
      walk(child, here);
    }
  };
  walk(root, false);
  return new Set(found);
}
// The parts of an element (by id) that the accessibility tree exposes, with their names.
async function exposed(id) {
  const ids = await backendIdsUnder(id);
  return (await axTree())
    .filter((n) => !n.ignored && ids.has(n.backendDOMNodeId))
    .map((n) => ({ role: n.role?.value, name: n.name?.value || '' }));
}
async function axOf(id) {
  const { root } = await page.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await page.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
  if (!nodeId) {
    throw new Error(`#${id} is not in the page`);
  }
  const { nodes } = await page.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const node = nodes.find((n) => !n.ignored) || nodes[0];
  const prop = (name) => node.properties?.find((p) => p.name === name)?.value?.value;
  return {
    role: node.role?.value,
    name: node.name?.value || '',
    description: node.description?.value || '',
    ignored: node.ignored,
    prop,
  };
}

// ---- acting on the page ----------------------------------------------------------------------

const keyCodes = { Enter: 13, Tab: 9, ' ': 32, Backspace: 8 };
// One key press: `key` is a DOM key value ("7", "a", "Enter", "F4"), `code` its physical key.
async function press(key, { code, alt = false, shift = false, ctrl = false } = {}) {
  const modifiers = (alt ? 1 : 0) | (ctrl ? 2 : 0) | (shift ? 8 : 0);
  let keyCode = keyCodes[key];
  let physical = code;
  if (/^F\d+$/.test(key)) {
    keyCode = 111 + Number(key.slice(1));
    physical ??= key;
  } else if (/^[0-9]$/.test(key)) {
    keyCode = 48 + Number(key);
    physical ??= `Digit${key}`;
  } else if (/^[a-z]$/i.test(key)) {
    keyCode = key.toUpperCase().charCodeAt(0);
    physical ??= `Key${key.toUpperCase()}`;
  }
  physical ??= key === ' ' ? 'Space' : key;
  const text = alt || ctrl ? undefined : key === 'Enter' ? '\r' : key.length === 1 ? key : undefined;
  const event = { modifiers, key, code: physical, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  await page.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', ...event, text, unmodifiedText: text });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
}
async function typeDigits(digits) {
  for (const digit of digits) {
    await press(digit);
  }
}
async function click(id) {
  const [x, y] = await js((i) => {
    const r = document.getElementById(i).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
    await page.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  }
}
// Waits until the page's state passes a check of the test's own; the patience limit only
// bounds a hang, no time is asserted.
async function until(check, what, patienceMs = 20000) {
  const end = Date.now() + patienceMs;
  let last;
  for (;;) {
    last = await check();
    if (last === true) {
      return;
    }
    if (Date.now() > end) {
      throw new Error(`${what}${last ? ` (${last})` : ''}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
}

// ---- the question ----------------------------------------------------------------------------

// The question as the answer box's description gives it: "7 mal 4" (or "7 * 4 =") in normal
// questions, "mal 4 gleich 28" in reverse ones. Returns { table, answer }.
async function question(reverse) {
  const { description } = await axOf('Edit1');
  const numbers = (description.match(/\d+/g) || []).map(Number);
  if (numbers.length !== 2) {
    throw new Error(`the answer box's description is not a question: "${description}"`);
  }
  const [a, b] = numbers;
  if (reverse) {
    if (b % a !== 0) {
      throw new Error(`the reverse question "${description}" has no whole first factor`);
    }
    return { table: a, answer: String(b / a), text: description };
  }
  return { table: b, answer: String(a * b), text: description };
}

// Types an answer and Enter; waits until the right counter shows the count expected after it.
async function answer(digits, rightAfter, wrongAfter) {
  await typeDigits(digits);
  await press('Enter');
  await until(async () => {
    const [r, w, value] = [await count('Label5'), await count('Label6'), await editValue()];
    return (r === rightAfter && w === wrongAfter && value === '') || `right ${r}, wrong ${w}, box "${value}"`;
  }, `after answering ${digits}: expected the counters at ${rightAfter} right, ${wrongAfter} wrong and an empty box`);
}

// The message panel, a live region, reads the message and then the question asked now (the
// same numbers as the answer box's description).
async function panelSays(message, asked) {
  const numbers = asked.text.match(/\d+/g).join(' ');
  await until(async () => {
    const text = await panelText();
    return (text.startsWith(message) && (text.slice(message.length).match(/\d+/g) || []).join(' ') === numbers) || `it says "${text}"`;
  }, `Panel1 says "${message}" and then the question "${asked.text}"`);
}

// ---- the steps -------------------------------------------------------------------------------

const steps = [];
const step = (name, run) => steps.push({ name, run });

step('the page loads and the program shows its window', async () => {
  await page.send('Emulation.setDeviceMetricsOverride', { width: 600, height: 349, deviceScaleFactor: 1, mobile: false });
  await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  await page.send('DOM.enable');
  await page.send('Network.enable');
  await page.send('Accessibility.enable');
  await navigate(page, server.url);
  await page.waitFor(
    `!!document.querySelector('#desk #Form1') && !!document.getElementById('Edit1')`,
    'the form #Form1 with the answer box inside #desk',
  );
  await page.waitFor(
    `(() => { const l = document.getElementById('loading'); return !l || l.hidden || !l.checkVisibility(); })()`,
    'the loading line #loading hidden',
  );
  await page.waitFor(
    `performance.getEntriesByName('zahlorin-first-paint').length > 0`,
    "the program's first frame painted (performance mark 'zahlorin-first-paint')",
  );
  const form = await axOf('Form1');
  // A landmark named by the window's caption, in which a screen reader can still read the
  // labels and counters as text.
  if (form.role !== 'region' || form.name !== title) {
    throw new Error(`#Form1 is ${form.role} "${form.name}", expected region "${title}"`);
  }
  const docTitle = await js(() => document.title);
  if (docTitle !== title) {
    throw new Error(`document.title is "${docTitle}", expected "${title}"`);
  }
  await until(async () => (await focusedId()) === 'Edit1' || `focus on ${await focusedId()}`, 'the answer box has the focus at start');
  const place = await placeOf('Edit1');
  if (place.join() !== '305,77,152,117') {
    throw new Error(`the answer box starts at ${place.join(', ')}, expected its design place 305, 77, 152, 117`);
  }
});

let screenshot = null;
step('the stage at scale 1 matches the Linux window region by region', async () => {
  const rect = await js(() => {
    const r = document.getElementById('Form1').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  if (Math.round(rect.width) !== 600 || Math.round(rect.height) !== 349) {
    throw new Error(`the stage is ${rect.width} x ${rect.height} in a 600 x 349 viewport, expected 600 x 349`);
  }
  // One frame after the fonts, so that every canvas has painted.
  await page.evaluate('document.fonts.ready.then(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))))');
  const { data } = await page.send('Page.captureScreenshot', {
    format: 'png',
    clip: { ...rect, width: 600, height: 349, scale: 1 },
  });
  screenshot = Buffer.from(data, 'base64');
  const actual = decodePng(screenshot);
  const expected = decodePng(readFileSync(screenshotFile));
  const failed = [];
  for (const region of stageRegions) {
    const result = compareRegion(expected, actual, region);
    if (!result.ok) {
      failed.push(`${region.name} at ${region.rect.join(', ')}: ${result.why}`);
    }
  }
  if (failed.length) {
    const saved = process.env.ZAHLORIN_E2E_OUT ? `${process.env.ZAHLORIN_E2E_OUT}/web-stage.png` : '';
    if (saved) {
      writeFileSync(saved, screenshot);
    }
    throw new Error(`regions differ from ${screenshotFile}:\n    ${failed.join('\n    ')}${saved ? `\n    (stage saved as ${saved})` : ''}`);
  }
});

let current;
step('the answer box is named, describes the question and keeps letters out', async () => {
  const edit = await axOf('Edit1');
  if (edit.name !== 'Antwort' || edit.role !== 'textbox') {
    throw new Error(`Edit1 is ${edit.role} "${edit.name}", expected textbox "Antwort"`);
  }
  const attrs = await js(() => {
    const e = document.getElementById('Edit1');
    return [e.tagName, e.type, e.inputMode];
  });
  if (attrs.join() !== 'INPUT,text,numeric') {
    throw new Error(`Edit1 is ${attrs.join(' ')}, expected an INPUT of type text with inputmode numeric`);
  }
  current = await question(false);
  await press('a');
  await page.send('Input.insertText', { text: 'a' });
  await page.send('Input.insertText', { text: '-' });
  const value = await editValue();
  if (value !== '') {
    throw new Error(`the letter "a" (typed, and inserted as text like an on-screen keyboard) and "-" left "${value}" in the box`);
  }
});

step('a right answer: the message, the next question in the live region, the right counter', async () => {
  await answer(current.answer, 1, 0);
  const panel = await axOf('Panel1');
  const live = await js(() => document.getElementById('Panel1').getAttribute('aria-live'));
  if (panel.role !== 'status' || (live && live !== 'polite')) {
    throw new Error(`Panel1 is ${panel.role} with aria-live ${live}, expected a polite status`);
  }
  current = await question(false);
  await panelSays('Das ist richtig!!', current);
});

step('a wrong answer: the message, the wrong counter, one right taken back', async () => {
  await answer(String(Number(current.answer) + 1), 0, 1);
  current = await question(false);
  await panelSays('Das ist falsch!!', current);
});

step('the covered product is out of the accessibility tree until Show answer', async () => {
  const hiddenNow = await exposed('Label4');
  if (hiddenNow.length) {
    throw new Error(`Label4 under the answer box is exposed: ${JSON.stringify(hiddenNow)}`);
  }
  const uncovered = async (how) => {
    await until(async () => !(await shown('#Edit1')) || 'the box is still shown', `${how} hides the answer box`);
    await until(async () => {
      const parts = await exposed('Label4');
      return parts.some((p) => p.name.includes(current.answer)) || JSON.stringify(parts);
    }, `after ${how}, Label4 is in the accessibility tree with the product ${current.answer}`);
  };
  await press('z', { alt: true });
  await uncovered('Alt+Z');
  await press('z', { alt: true });
  await until(async () => (await shown('#Edit1')) || 'hidden', 'Alt+Z again shows the answer box');
  await until(async () => (await exposed('Label4')).length === 0 || 'still exposed', 'Label4 leaves the accessibility tree when covered again');
  await click('Button4');
  await uncovered('a click on Button4');
  await click('Button4');
  await until(async () => (await shown('#Edit1')) || 'hidden', 'a second click on Button4 shows the answer box');
  await click('Edit1');
  await until(async () => (await focusedId()) === 'Edit1' || `focus on ${await focusedId()}`, 'a click into the answer box focuses it');
});

step('Tab walks Edit1, Button4, Button2, (Button1 only when enabled), CheckBox1, Image1', async () => {
  const walk = async (expected) => {
    const seen = [await focusedId()];
    for (let i = 1; i < expected.length; i++) {
      await press('Tab');
      seen.push(await focusedId());
    }
    if (seen.join() !== expected.join()) {
      throw new Error(`Tab went ${seen.join(' → ')}, expected ${expected.join(' → ')}`);
    }
  };
  await walk(['Edit1', 'Button4', 'Button2', 'CheckBox1', 'Image1']);
  // Memorize mode: the box hidden, Next enabled, Show answer disabled.
  await js(() => document.querySelector('#CheckBox1 input').focus());
  await press(' ');
  await until(
    async () => (!(await shown('#Edit1')) && !(await js(() => document.getElementById('Button1').disabled))) || 'not yet',
    'Space on the check box switches memorize mode on (the box hidden, Next enabled)',
  );
  await js(() => document.getElementById('Button2').focus());
  await walk(['Button2', 'Button1', 'CheckBox1']);
  await press(' ');
  await until(async () => (await shown('#Edit1')) || 'hidden', 'Space again switches memorize mode off and shows the box');
  await click('Edit1');
});

step('the picture buttons choose the table by click, F-key and Alt+Shift+digit, and never take the focus', async () => {
  const button = await js(() => {
    const b = document.getElementById('SpeedButton3');
    return { role: b.getAttribute('role'), label: b.getAttribute('aria-label'), keys: b.getAttribute('aria-keyshortcuts'), tab: b.tabIndex };
  });
  if (button.role !== 'button' || button.label !== 'x 4' || !button.keys || button.tab >= 0) {
    throw new Error(`SpeedButton3 is ${JSON.stringify(button)}, expected role button, label "x 4", its keys, no tab stop`);
  }
  const tableIs = async (table, how) => {
    await until(async () => {
      const q = await question(false);
      return (q.table === table && (await focusedId()) === 'Edit1' && (await editValue()) === '') ||
        `question "${q.text}", focus on ${await focusedId()}, box "${await editValue()}"`;
    }, `${how} asks table ${table}, keeps the focus in Edit1 and types nothing`);
  };
  await press('F2');
  await tableIs(2, 'F2');
  await click('SpeedButton3');
  await tableIs(4, 'a click on SpeedButton3');
  await press('@', { code: 'Digit2', alt: true, shift: true }); // Alt+Shift+2 on a US layout
  await tableIs(2, 'Alt+Shift+2');
  await press('F4');
  await tableIs(4, 'F4');
  await press('F3');
  await tableIs(3, 'F3');
  await press('$', { code: 'Digit4', alt: true, shift: true });
  await tableIs(4, 'Alt+Shift+4');
});

step('fifty right answers switch to reverse questions: the product shown, the first factor asked', async () => {
  // The table button set both counts to 0; the counters show it from the next key.
  for (let right = 1; right <= 50; right++) {
    current = await question(false);
    await answer(current.answer, right, 0);
  }
  await panelSays('Gut! Versuchen Sie es jetzt mal umgekehrt.', await question(true));
  const place = await placeOf('Edit1');
  if (place.join() !== '7,77,105,117') {
    throw new Error(`in reverse questions the answer box is at ${place.join(', ')}, expected 7, 77, 105, 117 (over Label1)`);
  }
  current = await question(true);
  const product = await exposed('Label4');
  if (!product.some((p) => p.name.includes(String(Number(current.answer) * current.table)))) {
    throw new Error(`in reverse questions Label4 should be in the accessibility tree with the product: ${JSON.stringify(product)}`);
  }
  const factor = await exposed('Label1');
  if (factor.length) {
    throw new Error(`the first factor Label1 under the answer box is exposed: ${JSON.stringify(factor)}`);
  }
  await answer(current.answer, 51, 0);
  await panelSays('Das ist richtig!!', await question(true));
});

step('the banner opens the home page in a new tab without access to this one', async () => {
  const link = await axOf('Image1');
  if (link.role !== 'link' || !link.name) {
    throw new Error(`Image1 is ${link.role} "${link.name}", expected a named link`);
  }
  await browser.send('Target.setDiscoverTargets', { discover: true });
  const opened = new Promise((resolve) => {
    const seen = ({ targetInfo: t }) => {
      if (t.type === 'page' && t.targetId !== page.targetId && /^https?:/.test(t.url)) {
        browser.unlisten(undefined, 'Target.targetCreated', seen);
        browser.unlisten(undefined, 'Target.targetInfoChanged', seen);
        resolve(t);
      }
    };
    browser.listen(undefined, 'Target.targetCreated', seen);
    browser.listen(undefined, 'Target.targetInfoChanged', seen);
  });
  await click('Image1');
  const tab = await Promise.race([opened, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
  await browser.send('Target.setDiscoverTargets', { discover: false });
  if (!tab) {
    throw new Error('a click on Image1 opened no tab with an http or https address');
  }
  await browser.send('Target.closeTarget', { targetId: tab.targetId });
  if (tab.canAccessOpener) {
    throw new Error(`the home page ${tab.url} opened with access to the program's page (no noopener)`);
  }
  await click('Edit1');
});

step('Quit (Alt+K) shows the end screen with the focus on its button', async () => {
  await press('k', { alt: true });
  await until(async () => (await shown('#end')) || 'hidden', '#end is shown after Alt+K');
  if (await shown('#Form1')) {
    throw new Error('the stage is still shown beside the end screen');
  }
  await until(async () => (await js(() => document.activeElement === document.querySelector('#end button'))) || `focus on ${await focusedId()}`, 'the end screen\'s button has the focus');
});

step('with the server no longer answering, a reload still starts the program', async () => {
  // `ready` never settles without a registration, so each look is given up after a while.
  await page.waitFor(
    `Promise.race([
      navigator.serviceWorker.ready.then(async (r) => !!r.active && (await caches.keys()).length > 0),
      new Promise((resolve) => setTimeout(() => resolve(false), 500)),
    ])`,
    'the page registered a service worker that is active with a cache',
  );
  server.setOffline(true);
  const refusedBefore = server.refused;
  const served = server.log.length;
  await navigate(page, server.url);
  await page.waitFor(`!!document.querySelector('#desk #Form1')`, 'offline: the form #Form1 is there');
  await page.waitFor(
    `(() => { const l = document.getElementById('loading'); return !l || l.hidden || !l.checkVisibility(); })()`,
    'offline: #loading hidden',
  );
  await question(false);
  if (server.log.length !== served) {
    throw new Error(`the server answered while offline: ${server.log.slice(served).map((e) => e.path).join(', ')}`);
  }
  if (!(await js(() => !!navigator.serviceWorker.controller))) {
    throw new Error('offline: the page is not controlled by the service worker');
  }
  console.log(`# offline reload: ${server.refused - refusedBefore} connection(s) dropped by the server`);
});

step('nothing was fetched from another origin', async () => {
  const foreign = requested.filter((url) => !url.startsWith(server.url) && !/^(data|blob):/.test(url));
  if (foreign.length) {
    throw new Error(`the page requested ${foreign.join(', ')}`);
  }
});

// ---- run -------------------------------------------------------------------------------------

let failed = 0;
try {
  for (const { name, run } of steps) {
    try {
      await run();
      // Nothing inside the stage may scroll: a scrolled form moves every control.
      const scrolled = await js(() =>
        [...document.querySelectorAll('#desk, #desk *')]
          .filter((e) => e.scrollTop || e.scrollLeft)
          .map((e) => `#${e.id || e.className} by ${e.scrollLeft}, ${e.scrollTop} px`),
      );
      if (scrolled.length) {
        throw new Error(`the stage has scrolled: ${scrolled.join('; ')}`);
      }
      const error = await shown('#error');
      if (error) {
        throw new Error(`the page shows its error dialog: "${await js(() => document.getElementById('error-text').textContent)}"`);
      }
      console.log(`ok - ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`not ok - ${name}\n  ${error.message}`);
      if (problems.length) {
        console.log(`  page problems so far:\n    ${problems.join('\n    ')}`);
      }
      break; // each step builds on the ones before
    }
  }
} finally {
  await browser.close();
  await server.close();
}
console.log(failed ? `FAIL: ${failed} step failed` : `PASS: ${steps.length} steps`);
process.exit(failed ? 1 : 0);
