// playground.test.mjs - the playground in headless Chromium: the tour's lines
// and colours, an error's marked line, Stop ending a runaway loop, a shared
// link, and the page working offline once loaded. Screenshots go to
// test/screenshots/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dist = join(here, '..', 'dist');
const shots = join(here, 'screenshots');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
mkdirSync(shots, { recursive: true });

let server, browser, page, base;

// The output pane's lines as text, and the colours of each line's mark.
const outputLines = (p) => p.$$eval('#output .line', (lines) => lines.map((l) => l.textContent));
const markColours = (p) => p.$$eval('#output .line', (lines) => lines.map((l) => {
  const s = getComputedStyle(l.firstElementChild);
  return [l.firstElementChild.textContent, s.color, s.backgroundColor];
}));

async function openPage(url) {
  const p = await browser.newPage();
  await p.setViewport({ width: 1200, height: 700 });
  p.on('pageerror', (e) => console.error('page error:', e.message));
  await p.goto(url);
  // The first visit loads once more through the service worker, isolated.
  await p.waitForFunction(() => document.body.dataset.ready && self.crossOriginIsolated, { timeout: 20000 });
  return p;
}

async function run(p, code) {
  if (code !== undefined) await p.evaluate((c) => window.playground.setCode(c), code);
  await p.click('#run');
  await p.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 20000 });
}

before(async () => {
  assert.ok(existsSync(join(dist, 'zelmar.wasm')), 'the playground is built (web/playground/build.sh)');
  server = await serve(dist);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({ executablePath: chromium, headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'] });
  page = await openPage(base);
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('the page gets ready (its time is reported, not judged)', async (t) => {
  const cold = await browser.newPage();
  await cold.goto(base);
  await cold.waitForFunction(() => document.body.dataset.ready, { timeout: 20000 });
  const [ready, module] = await cold.evaluate(() => [document.body.dataset.ready, document.body.dataset.moduleMs]);
  t.diagnostic(`page ready ${ready} ms after navigation, the run-time's start ${module} ms`);
  await cold.close();
});

test('the tour writes its lines with the output mark in its colours', async () => {
  await page.select('#examples', '0');
  await run(page);
  assert.deepEqual(await outputLines(page), ['>>> : (11, 22)', '>>> : 3628800', '>>> : 607',
    '>>> : one', '>>> : two', '>>> : many']);
  // The console's output mark: bright yellow on bright blue, then " : " plain.
  for (const [mark, colour, background] of await markColours(page)) {
    assert.equal(mark, '>>>');
    assert.equal(colour, 'rgb(255, 255, 85)');
    assert.equal(background, 'rgb(85, 85, 255)');
  }
  assert.match(await page.$eval('#status', (s) => s.textContent), /^Done/);
  await page.screenshot({ path: join(shots, 'tour.png') });
});

test('an error is reported with its line, marked in the editor, and a click moves the cursor there', async () => {
  await run(page, 'x = 1\ny = 2\noutput x\nz = x + nope(3)\noutput z\n');
  const lines = await outputLines(page);
  assert.equal(lines[0], '>>> : 1');
  assert.match(lines[1], /^<!> : Function invalid defined: "nope"/);
  const places = await page.$$eval('#output .place', (links) => links.map((l) => l.textContent));
  assert.deepEqual(places, ['at line 4']);
  const marked = await page.$$eval('.cm-line.zs-error-line', (ls) => ls.map((l) => l.textContent));
  assert.deepEqual(marked, ['z = x + nope(3)']);
  const colours = await markColours(page);
  assert.deepEqual(colours[1].slice(0, 1), ['<!>']);
  await page.click('#output .place');
  assert.equal(await page.evaluate(() => window.playground.cursorLine()), 4);
  await page.screenshot({ path: join(shots, 'error.png') });
});

test('Stop ends a runaway loop with the interrupt, and the next run works', async () => {
  await page.evaluate(() => window.playground.setCode('i = 0\nwhile (1 == 1) { i += 1 }\n'));
  await page.click('#run');
  await page.waitForFunction(() => document.body.classList.contains('running'));
  await new Promise((r) => setTimeout(r, 300));
  // The page stays responsive while the worker runs.
  assert.equal(await page.evaluate(() => 1 + 1), 2);
  await page.click('#stop');
  await page.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 10000 });
  const lines = await outputLines(page);
  assert.deepEqual(lines, ['<!> : Interrupted']);
  await page.screenshot({ path: join(shots, 'stopped.png') });
  await run(page, 'output i > 0\n');
  assert.deepEqual(await outputLines(page), ['>>> : True']);
});

test('a wait is cut short by Stop', async () => {
  await page.evaluate(() => window.playground.setCode('std\\system\\wait(60000)\noutput "late"\n'));
  await page.click('#run');
  await page.waitForFunction(() => document.body.classList.contains('running'));
  await new Promise((r) => setTimeout(r, 200));
  await page.click('#stop');
  await page.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 5000 });
  assert.deepEqual(await outputLines(page), ['<!> : Interrupted']);
});

test('a runaway recursion ends with the recursion guard\'s error, not the browser\'s', async () => {
  await run(page, 'f() { f() }\nf()\n');
  assert.match((await outputLines(page))[0], /^<!> : Recursion too deep: /);
  await run(page, 'output 1\n');
  assert.deepEqual(await outputLines(page), ['>>> : 1']);
});

// The forms of recursion, each a definition and a call of depth N, F standing
// for names of the form's own (the worker keeps what a run defines), and the
// deepest N within the guard's 250 calls open.
const recursions = [
  ['plain', 'F(n) {\n  if (n == 0) { return 0 }\n  return F(n - 1) + 1\n}\n', 'F(N)', 249],
  ['inside if', 'F(n) { if (n > 0) { return F(n - 1) + 1 } else { return 0 } }\n', 'F(N)', 249],
  ['inside while', 'F(n) {\n  r = 0\n  while (n > 0) { r = F(n - 1) + 1; break }\n  return r\n}\n', 'F(N)', 249],
  ['inside for', 'F(n) {\n  r = 0\n  for (n) { if (current > 0) { r = F(current - 1) + 1 } }\n  return r\n}\n',
    'F(N)', 249],
  ['value form of if', 'F(n) { return 0 if (n == 0) else (F(n - 1) + 1) }\n', 'F(N)', 249],
  ['method', 'Fc {\n  down(n) {\n    if (n == 0) { return 0 }\n    return this:down(n - 1) + 1\n  }\n}\nF.Fc\n',
    'F:down(N)', 249],
  ['mutual', 'F(n) {\n  if (n == 0) { return 0 }\n  return Fb(n - 1) + 1\n}\n'
    + 'Fb(n) {\n  if (n == 0) { return 0 }\n  return F(n - 1) + 1\n}\n', 'F(N)', 249],
  ['block', 'F = { pop n; if (n == 0) { 0 } else { F:call(n - 1) + 1 } }\n', 'F:call(N)', 249],
  ['execute', 'F(n) {\n  if (n == 0) { return 0 }\n  return execute("F(" << (n - 1) << ")") + 1\n}\n', 'F(N)', 124],
  ['#(...)', 'F(n) {\n  if (n == 0) { return 0 }\n  return execute("##(F(" << (n - 1) << "))") + 1\n}\n',
    'F(N)', 124],
];

test('every form of recursion reaches the limit in the worker and stops one call past it with the guard\'s error',
  async () => {
    for (const [k, [form, definition, call, deepest]] of recursions.entries()) {
      const named = (text) => text.replace(/F/g, `deep${k}`);
      const at = (n) => named(call).replace('N', String(n));
      await run(page, `${named(definition)}output ${at(deepest)}\n${at(deepest + 1)}\n`);
      const lines = await outputLines(page);
      assert.equal(lines[0], `>>> : ${deepest}`, form);
      assert.match(lines[1], /^<!> : Recursion too deep: /, form);
    }
    await run(page, 'output 1\n');
    assert.deepEqual(await outputLines(page), ['>>> : 1']);
  });

test('programs and plug-ins are refused with a clear error', async () => {
  await run(page, 'import("regex")\n');
  assert.match((await outputLines(page))[0], /^<!> : Refused in the sandbox: /);
});

test('a script reads a line typed into the output pane', async () => {
  await page.evaluate(() => window.playground.setCode('name = cns\\input("Name")\noutput "Hi " + name\n'));
  await page.click('#run');
  await page.waitForSelector('#output .ask input');
  await page.type('#output .ask input', 'Ann');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 10000 });
  const lines = await outputLines(page);
  assert.equal(lines[lines.length - 1], '>>> : Hi Ann');
});

test('a message box is asked in its terminal form and gives the button typed', async () => {
  await page.evaluate(() => window.playground.setCode('answer = sys\\message("Save", "Save the file?", 4)\noutput answer\n'));
  await page.click('#run');
  await page.waitForSelector('#output .ask input');
  await page.type('#output .ask input', 'Yes');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 10000 });
  assert.deepEqual(await outputLines(page), ['--> : Save', '    : Save the file?', '<<< : Yes/No: Yes', '>>> : 6']);
});

test('a shared link opens the script it carries', async () => {
  const code = 'name = "Wörld"\noutput "Hello, " << name\n';
  await page.evaluate((c) => window.playground.setCode(c), code);
  await page.click('#share');
  const link = await page.$eval('#link', (l) => l.value);
  assert.match(link, /#code=[A-Za-z0-9_-]+$/);
  const other = await openPage(link);
  assert.equal(await other.evaluate(() => window.playground.code()), code);
  await run(other);
  assert.deepEqual(await outputLines(other), ['>>> : Hello, Wörld']);
  await other.screenshot({ path: join(shots, 'shared.png') });
  await other.close();
});

test('the menu holds the examples and the lessons\' code', async () => {
  const groups = await page.$$eval('#examples optgroup', (gs) => gs.map((g) => g.label));
  assert.ok(groups.includes('Examples') && groups.includes('Classic programs'));
  assert.ok(groups.some((g) => g.startsWith('Lesson 1')), groups.join(', '));
});

test('without shared memory Stop starts the run-time afresh', async () => {
  const plain = await browser.newPage();
  await plain.setBypassServiceWorker(true);
  await plain.goto(base + '?plain');
  await plain.waitForFunction(() => document.body.dataset.ready, { timeout: 20000 });
  assert.equal(await plain.evaluate(() => document.body.dataset.stop), 'restart');
  await plain.evaluate(() => window.playground.setCode('while (1 == 1) { }\n'));
  await plain.click('#run');
  await new Promise((r) => setTimeout(r, 200));
  await plain.click('#stop');
  await plain.waitForFunction(() => !document.body.classList.contains('running'), { timeout: 5000 });
  assert.equal(await plain.$eval('#output', (o) => o.textContent), 'Stopped: the run-time was started afresh.');
  await run(plain, 'output "again"\n');
  assert.deepEqual(await outputLines(plain), ['>>> : again']);
  await plain.close();
});

test('the page works offline once loaded', async () => {
  server.close();
  await new Promise((r) => server.on('close', r));
  const offline = await browser.newPage();
  await offline.goto(base);
  await offline.waitForFunction(() => document.body.dataset.ready, { timeout: 20000 });
  await run(offline, 'output 6 * 7\n');
  assert.deepEqual(await outputLines(offline), ['>>> : 42']);
  await offline.close();
});
