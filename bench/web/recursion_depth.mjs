// recursion_depth.mjs - how deep each ordinary form of recursion goes in the
// WebAssembly build, and what stops it: the recursion guard ("guard") or the
// engine's stack ("engine"). Each attempt runs in a fresh module, under node
// or, with --browser, in a worker of headless Chromium (as the playground
// runs it; puppeteer-core from web/playground/node_modules). The depth is
// found by halving. With the build as it is, every form stops at the guard's
// limit; to see what the stacks hold beyond it, build with a higher
// kCallLimit (src/core/call_depth.h) and a larger -sTOTAL_STACK.
// Usage: node recursion_depth.mjs BUILD_DIR [--browser]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [buildArgument, mode] = process.argv.slice(2);
const build = resolve(buildArgument);

// Each form: its definitions, and the call of depth N whose value is N.
const FORMS = {
  plain: ['f(n) {\n  if (n == 0) { return 0 }\n  return f(n - 1) + 1\n}\n', 'f(N)'],
  if: ['f(n) { if (n > 0) { return f(n - 1) + 1 } else { return 0 } }\n', 'f(N)'],
  while: ['f(n) {\n  r = 0\n  while (n > 0) { r = f(n - 1) + 1; break }\n  return r\n}\n', 'f(N)'],
  for: ['f(n) {\n  r = 0\n  for (n) { if (current > 0) { r = f(current - 1) + 1 } }\n  return r\n}\n', 'f(N)'],
  ifValue: ['f(n) { return 0 if (n == 0) else (f(n - 1) + 1) }\n', 'f(N)'],
  method: ['c {\n  down(n) {\n    if (n == 0) { return 0 }\n    return this:down(n - 1) + 1\n  }\n}\nw.c\n', 'w:down(N)'],
  mutual: ['a(n) {\n  if (n == 0) { return 0 }\n  return b(n - 1) + 1\n}\n'
    + 'b(n) {\n  if (n == 0) { return 0 }\n  return a(n - 1) + 1\n}\n', 'a(N)'],
  block: ['down = { pop n; if (n == 0) { 0 } else { down:call(n - 1) + 1 } }\n', 'down:call(N)'],
  execute: ['f(n) {\n  if (n == 0) { return 0 }\n  return execute("f(" << (n - 1) << ")") + 1\n}\n', 'f(N)'],
  readTime: ['f(n) {\n  if (n == 0) { return 0 }\n  return execute("##(f(" << (n - 1) << "))") + 1\n}\n', 'f(N)'],
};

const scriptOf = ([definitions, call], n) =>
  (definitions + 'output ' + call.replace('N', String(n)) + '\n').replace(/\r?\n/g, '\r\n');

// One run in a fresh module: "ok" when it printed its depth, "guard",
// "engine", or the first line of another error. Runs in node and, as a
// string, in the browser's worker.
async function attempt(createZelmar, options, script, n) {
  let out = '';
  const zelmar = await createZelmar({ ...options, zelmarWrite: (text) => { out += text; } });
  try {
    zelmar.ccall('ZelmarExecuteCommands', 'number', ['string'], [script]);
  } catch (e) {
    return e instanceof RangeError ? 'engine' : 'failed: ' + e.message;
  }
  if (zelmar.ccall('ZelmarError', 'number', [], [])) {
    const message = zelmar.UTF8ToString(zelmar._ZelmarErrorMessage_());
    return message.startsWith('Recursion too deep') ? 'guard' : message.split(/\r?\n/)[0];
  }
  return out.includes(': ' + n) ? 'ok' : 'printed: ' + out.slice(0, 60);
}

async function nodeRunner() {
  const createZelmar = createRequire(import.meta.url)(join(build, 'zelmar.js'));
  const wasmBinary = readFileSync(join(build, 'zelmar.wasm'));
  return { run: (script, n) => attempt(createZelmar, { wasmBinary }, script, n), close: async () => {} };
}

async function browserRunner() {
  const playground = join(here, '..', '..', 'web', 'playground');
  const puppeteer = createRequire(join(playground, 'package.json'))('puppeteer-core');
  const { serve } = await import(join(playground, 'test', 'serve.mjs'));
  const server = await serve(build);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'] });
  const page = await browser.newPage();
  await page.goto(base + 'zelmar.js');
  const worker = `importScripts('${base}zelmar.js');\n${attempt.toString()}\n`
    + `onmessage = async (e) => postMessage(await attempt(createZelmar, `
    + `{ locateFile: (file) => '${base}' + file }, e.data.script, e.data.n));`;
  const run = (script, n) => page.evaluate((source, script, n) => new Promise((done) => {
    const w = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    w.onmessage = (e) => { w.terminate(); done(e.data); };
    w.onerror = (e) => { w.terminate(); done('failed: ' + e.message); };
    w.postMessage({ script, n });
  }), worker, script, n);
  return { run, close: async () => { await browser.close(); server.close(); } };
}

const runner = mode === '--browser' ? await browserRunner() : await nodeRunner();
for (const [name, form] of Object.entries(FORMS)) {
  let deepest = 0;
  let beyond = 100000;
  let stop = '';
  while (beyond - deepest > 1) {
    const n = Math.floor((deepest + beyond) / 2);
    const result = await runner.run(scriptOf(form, n), n);
    if (result === 'ok') {
      deepest = n;
    } else {
      beyond = n;
      stop = result;
    }
  }
  console.log(`${name}\t${deepest}\t${stop}`);
}
await runner.close();
