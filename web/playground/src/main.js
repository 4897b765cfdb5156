// main.js - the playground page: the editor, Run and Stop, the output pane,
// the examples menu and share links. Scripts run in a worker (worker.js).
import { EditorState, StateEffect, StateField } from '@codemirror/state';
import { EditorView, Decoration, keymap, lineNumbers, highlightActiveLine } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { zelmarHighlighting } from './highlight.js';
import { parseAnsi } from './ansi.js';
import { decodeFragment, shareLink } from './share.js';

const $ = (id) => document.getElementById(id);
const output = $('output');
const status = $('status');

// ---- The editor, with the line of the last error marked -----------------

const setErrorLine = StateEffect.define();
const errorLine = StateField.define({
  create: () => Decoration.none,
  update(marks, tr) {
    marks = marks.map(tr.changes);
    for (const e of tr.effects) {
      if (!e.is(setErrorLine)) continue;
      if (e.value === null || e.value > tr.state.doc.lines) return Decoration.none;
      const line = tr.state.doc.line(e.value);
      marks = Decoration.set([Decoration.line({ class: 'zs-error-line' }).range(line.from)]);
    }
    return tr.docChanged ? Decoration.none : marks;
  },
  provide: (f) => EditorView.decorations.from(f),
});

const editor = new EditorView({
  parent: $('editor'),
  state: EditorState.create({
    doc: '',
    extensions: [lineNumbers(), history(), highlightActiveLine(), zelmarHighlighting, errorLine,
      keymap.of([{ key: 'Ctrl-Enter', run: () => { runScript(); return true; } }, ...defaultKeymap, ...historyKeymap]),
      EditorView.lineWrapping],
  }),
});

function setCode(code) {
  editor.dispatch({ changes: { from: 0, to: editor.state.doc.length, insert: code } });
}

function goToLine(number) {
  const line = editor.state.doc.line(Math.min(Math.max(number, 1), editor.state.doc.lines));
  editor.dispatch({ selection: { anchor: line.from }, scrollIntoView: true });
  editor.focus();
}

// ---- The output pane --------------------------------------------------------

let ansiState = { fg: null, bg: null, bold: false };
let currentLine = null;

function newLine() {
  currentLine = document.createElement('div');
  currentLine.className = 'line';
  output.appendChild(currentLine);
}

function write(text) {
  const parts = text.split('\n');
  parts.forEach((part, index) => {
    if (index > 0) currentLine = null;
    if (!part) return;
    if (!currentLine) newLine();
    for (const piece of parseAnsi(part, ansiState)) {
      const span = document.createElement('span');
      span.textContent = piece.text;
      if (piece.fg) span.style.color = piece.fg;
      if (piece.bg) span.style.backgroundColor = piece.bg;
      if (piece.bold) span.style.fontWeight = 'bold';
      currentLine.appendChild(span);
    }
  });
  output.scrollTop = output.scrollHeight;
}

function note(text, className) {
  const div = document.createElement('div');
  div.className = 'note ' + (className || '');
  div.textContent = text;
  output.appendChild(div);
  currentLine = null;
  return div;
}

function showErrorPlaces(error) {
  let first = null;
  for (const place of error.places) {
    if (place.source !== '<text>' || !place.line) continue;
    const link = document.createElement('a');
    link.href = '#';
    link.className = 'place';
    link.textContent = 'at line ' + place.line + (place.name ? ' calling "' + place.name + '"' : '');
    link.addEventListener('click', (e) => { e.preventDefault(); goToLine(place.line); });
    output.appendChild(link);
    if (first === null) first = place.line;
  }
  currentLine = null;
  if (first !== null) editor.dispatch({ effects: setErrorLine.of(first) });
}

// ---- The worker: start, run, stop -----------------------------------------

// With cross-origin isolation the page and the worker share a stop flag and an
// input cell; without it Stop ends the worker and starts a new one.
const shared = typeof SharedArrayBuffer !== 'undefined' && self.crossOriginIsolated;
let stopFlag = null;
let inputCell = null;
let worker = null;
let running = false;
let ready = null;

function startWorker() {
  stopFlag = shared ? new Int32Array(new SharedArrayBuffer(4)) : null;
  inputCell = shared ? new Int32Array(new SharedArrayBuffer(8 + 65536)) : null;
  worker = new Worker('worker.js');
  ready = new Promise((resolve) => {
    worker.onmessage = (event) => {
      const m = event.data;
      if (m.type === 'ready') { resolve(m.ms); return; }
      if (m.type === 'out') write(m.text);
      else if (m.type === 'input') askLine(m.prompt);
      else if (m.type === 'done') finished(m);
    };
  });
  worker.postMessage({ type: 'init', stop: stopFlag && stopFlag.buffer, input: inputCell && inputCell.buffer });
  return ready;
}

function setRunning(on) {
  running = on;
  $('run').disabled = on;
  $('stop').disabled = !on;
  document.body.classList.toggle('running', on);
}

function finished(m) {
  setRunning(false);
  if (m.error) {
    showErrorPlaces(m.error);
    status.textContent = 'Ended with an error';
  } else {
    status.textContent = 'Done in ' + Math.round(m.ms) + ' ms';
  }
  if (m.fatal) {
    note(m.error.message, 'error');
    worker.terminate();
    startWorker();
  }
}

async function runScript() {
  if (running) return;
  setRunning(true);
  output.textContent = '';
  currentLine = null;
  ansiState = { fg: null, bg: null, bold: false };
  editor.dispatch({ effects: setErrorLine.of(null) });
  status.textContent = 'Running...';
  await ready;
  worker.postMessage({ type: 'run', code: editor.state.doc.toString() });
}

function stopScript() {
  if (!running) return;
  if (stopFlag) {
    Atomics.store(stopFlag, 0, 1);
    Atomics.notify(stopFlag, 0);
    if (inputCell) { Atomics.store(inputCell, 0, 2); Atomics.notify(inputCell, 0); }
    return;
  }
  worker.terminate();
  setRunning(false);
  note('Stopped: the run-time was started afresh.', 'error');
  status.textContent = 'Stopped';
  startWorker();
}

// A line typed for the script's input.
function askLine(prompt) {
  const form = document.createElement('form');
  form.className = 'ask';
  const field = document.createElement('input');
  field.placeholder = (prompt || '').replace(/\x1b\[[0-9;]*m|\x01/g, '').trim() || 'input';
  form.appendChild(field);
  output.appendChild(form);
  field.focus();
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const bytes = new TextEncoder().encode(field.value).slice(0, 65536);
    new Uint8Array(inputCell.buffer, 8, bytes.length).set(bytes);
    Atomics.store(inputCell, 1, bytes.length);
    Atomics.store(inputCell, 0, 1);
    Atomics.notify(inputCell, 0);
    form.remove();
  });
}

// ---- Examples and sharing --------------------------------------------------

async function loadExamples() {
  const examples = await (await fetch('examples.json')).json();
  const menu = $('examples');
  const groups = new Map();
  examples.forEach((example, index) => {
    if (!groups.has(example.group)) {
      const group = document.createElement('optgroup');
      group.label = example.group;
      menu.appendChild(group);
      groups.set(example.group, group);
    }
    const option = document.createElement('option');
    option.value = String(index);
    option.textContent = example.name;
    groups.get(example.group).appendChild(option);
  });
  menu.addEventListener('change', () => {
    if (menu.value === '') return;
    setCode(examples[Number(menu.value)].code);
    window.history.replaceState(null, '', location.pathname);
  });
  return examples;
}

function openFragment() {
  const code = decodeFragment(location.hash);
  if (code !== null) setCode(code);
  return code !== null;
}

$('run').addEventListener('click', runScript);
$('stop').addEventListener('click', stopScript);
$('share').addEventListener('click', async () => {
  const link = shareLink(editor.state.doc.toString(), location);
  window.history.replaceState(null, "", link);
  $('link').value = link;
  $('link').hidden = false;
  $('link').select();
  try { await navigator.clipboard.writeText(link); status.textContent = 'Link copied'; } catch { status.textContent = 'Link made'; }
});
addEventListener('hashchange', openFragment);

// Offline once loaded: the service worker keeps every file of the page.
// Its responses make the page cross-origin isolated: the first visit, not
// yet served by it, loads once more through it.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js')
    .then(() => navigator.serviceWorker.ready)
    .then(() => {
      if (self.crossOriginIsolated || sessionStorage.getItem('zelmar-reloaded') || running) return;
      sessionStorage.setItem('zelmar-reloaded', '1');
      location.reload();
    })
    .catch(() => {});
}

const pageStart = performance.now();
Promise.all([startWorker(), loadExamples()]).then(([moduleMs, examples]) => {
  if (!openFragment()) setCode(examples[0].code);
  const pageMs = performance.timing ? performance.now() : performance.now() - pageStart;
  status.textContent = 'Ready';
  document.body.dataset.ready = String(Math.round(pageMs));
  document.body.dataset.moduleMs = String(Math.round(moduleMs));
  document.body.dataset.stop = shared ? 'shared' : 'restart';
});

// For the tests: the editor's text and cursor line.
window.playground = {
  code: () => editor.state.doc.toString(),
  setCode,
  cursorLine: () => editor.state.doc.lineAt(editor.state.selection.main.head).number,
};
