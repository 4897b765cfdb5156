// worker.js - runs scripts in the WebAssembly run-time, away from the page's
// thread. The page's Stop reaches the run through a shared flag that the
// run-time reads where it reads its interrupt request (the worker's memory is
// not shared with the page, so the page can not call ZelmarInterrupt here
// while a run goes on); without shared memory the page ends the worker.
importScripts('zelmar.js');  // defines createZelmar

const SANDBOX_PROGRAMS = 0x02;
const SANDBOX_PLUGINS = 0x04;
const SANDBOX_DOCUMENTS = 0x40;
const LINE_ERROR = 6;

let zelmar = null;
let stop = null;   // Int32Array on the page's shared flag: 1 = Stop pressed
let input = null;  // Int32Array on the page's input cell: [state, length, bytes...]

function hooks() {
  const module = {
    zelmarWrite: (text) => postMessage({ type: 'out', text }),
    zelmarStopAsked: () => (stop ? Atomics.exchange(stop, 0, 0) === 1 : false),
  };
  if (stop) {
    // A pause waits on the stop flag, so Stop ends it at once.
    module.zelmarPause = (ms) => {
      Atomics.wait(stop, 0, 0, ms);
      return Atomics.load(stop, 0) === 1;
    };
  }
  if (input) {
    // A typed line: the page writes it into the input cell and wakes us.
    module.zelmarReadLine = (prompt) => {
      Atomics.store(input, 0, 0);
      postMessage({ type: 'input', prompt });
      while (Atomics.load(input, 0) === 0) {
        Atomics.wait(input, 0, 0, 100);
        if (stop && Atomics.load(stop, 0) === 1) return null;
      }
      if (Atomics.load(input, 0) !== 1) return null;  // 2: the input ended
      const length = Atomics.load(input, 1);
      const bytes = new Uint8Array(input.buffer, 8, length).slice();
      return new TextDecoder().decode(bytes);
    };
  }
  return module;
}

// The library's texts are Latin-1: a character beyond it becomes "?".
function withLatin1(text, use) {
  const at = zelmar._malloc(text.length + 1);
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    zelmar.HEAPU8[at + i] = code <= 0xff ? code : 0x3f;
  }
  zelmar.HEAPU8[at + text.length] = 0;
  try { return use(at); } finally { zelmar._free(at); }
}

function latin1At(at) {
  let text = '';
  for (let p = at; p && zelmar.HEAPU8[p]; ++p) text += String.fromCharCode(zelmar.HEAPU8[p]);
  return text;
}

const text = (name, ...args) => latin1At(zelmar['_' + name](...args));

function errorReport() {
  const message = text('ZelmarErrorMessage_');
  for (const line of message.split(/\r?\n/)) withLatin1(line, (at) => zelmar._ZelmarOutput(LINE_ERROR, at, 0));
  const places = [];
  const count = zelmar.ccall('ZelmarErrorPlaceCount', 'number', [], []);
  for (let i = 0; i < count; ++i) {
    places.push({
      kind: zelmar.ccall('ZelmarErrorPlaceKind', 'number', ['number'], [i]),
      source: text('ZelmarErrorPlaceSource_', i),
      line: zelmar.ccall('ZelmarErrorPlaceLine', 'number', ['number'], [i]),
      name: text('ZelmarErrorPlaceName_', i),
    });
  }
  return { message, places };
}

function run(code) {
  if (stop) Atomics.store(stop, 0, 0);
  const started = performance.now();
  let error = null;
  try {
    withLatin1(code.replace(/\r?\n/g, '\r\n'), (at) => zelmar._ZelmarExecuteCommands(at));
    if (zelmar.ccall('ZelmarError', 'number', [], [])) error = errorReport();
  } catch (e) {
    // The module itself failed (the engine's stack or memory ran out): it
    // can not go on, and the page starts a new one.
    const message = e instanceof RangeError
      ? 'Recursion too deep: the browser\'s stack ran out. The run-time was started afresh.'
      : 'The run-time failed (' + e.message + '). It was started afresh.';
    postMessage({ type: 'done', error: { message, places: [] }, fatal: true });
    return;
  }
  postMessage({ type: 'done', error, ms: performance.now() - started });
}

onmessage = async (event) => {
  const message = event.data;
  if (message.type === 'init') {
    const started = performance.now();
    stop = message.stop ? new Int32Array(message.stop) : null;
    input = message.input ? new Int32Array(message.input) : null;
    zelmar = await createZelmar(hooks());
    zelmar.ccall('ZelmarSetSandbox', 'number', ['number'], [SANDBOX_PROGRAMS | SANDBOX_PLUGINS | SANDBOX_DOCUMENTS]);
    zelmar.FS.chdir('/home/examples');
    postMessage({ type: 'ready', ms: performance.now() - started });
  } else if (message.type === 'run') {
    run(message.code);
  }
};
