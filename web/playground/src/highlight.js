// highlight.js - the editor's highlighting: the source cut into the same ten
// classes as the console's HTML generator (Default, Number, String, Operator,
// Bracket, Control, Seperator, Keyword, Symbol, Comment), each piece marked
// with the class "zs-<Name>".
import { RangeSetBuilder } from '@codemirror/state';
import { Decoration, ViewPlugin } from '@codemirror/view';

const KEYWORDS = new Set(['define', 'defined?', 'delete', 'pop', 'if', 'else', 'elseIf', 'while',
  'repeat', 'for', 'switch', 'and', 'or', 'xor', 'Not', 'break', 'return', 'output', 'end',
  'def', 'def?', 'del', 'out']);

const isNameStart = (c) => /[A-Za-z_]/.test(c);
const isNameChar = (c) => /[A-Za-z0-9_?]/.test(c);
const isDigit = (c) => c >= '0' && c <= '9';
const isOperator = (c) => '+-*/=<>!&|%^~'.includes(c);

// The end of the number that starts at i: $binary, #hex, or digits and dots
// with a degree sign after them.
function numberEnd(text, i) {
  let p = i + 1;
  if (text[p] === '$') for (++p; /[0oOQ1iI]/.test(text[p] || ''); ++p);
  else if (text[p] === '#') for (++p; /[0-9A-Fa-f]/.test(text[p] || ''); ++p);
  else {
    while (p < text.length && (isDigit(text[p]) || text[p] === '.')) ++p;
    if (text[p] === '\u00b0') ++p;
  }
  return p;
}

// A comment: to the line end, or '{ ... } nested.
function commentEnd(text, i) {
  let p = i + 1;
  if (text[p] !== '{') {
    while (p < text.length && text[p] !== '\n' && text[p] !== '\r') ++p;
    return p;
  }
  let level = 1;
  for (++p; p < text.length; ++p) {
    if (text[p] === '{') ++level;
    else if (text[p] === '}' && --level === 0) return p + 1;
  }
  return text.length;
}

// The pieces of a source text as [from, to, className].
export function classify(text) {
  const pieces = [];
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    let end = i + 1;
    let cls = 'Default';
    if (c === ' ' || c === '\t' || c === '\n' || c === '\r') { ++i; continue; }
    if (isNameStart(c)) {
      while (end < text.length && isNameChar(text[end])) ++end;
      if (KEYWORDS.has(text.slice(i, end))) cls = 'Keyword';
    } else if (isDigit(c)) { end = numberEnd(text, i); cls = 'Number'; }
    else if (isOperator(c)) { while (end < text.length && isOperator(text[end])) ++end; cls = 'Operator'; }
    else if (c === '"') { const close = text.indexOf('"', i + 1); end = close < 0 ? text.length : close + 1; cls = 'String'; }
    else if (c === "'") { end = commentEnd(text, i); cls = 'Comment'; }
    else if (c === '#') {
      cls = 'Symbol';
      if (isNameStart(text[i + 1] || '')) while (end < text.length && isNameChar(text[end])) ++end;
    } else if ('()[]{}'.includes(c)) cls = 'Bracket';
    else if (c === '\\') { end = text[i + 1] === '\\' ? i + 2 : i + 1; cls = 'Control'; }
    else if (c === '.') { end = text[i + 1] !== '.' ? i + 1 : text[i + 2] === '.' ? i + 3 : i + 2; cls = 'Control'; }
    else if (c === ':') { end = text[i + 1] === ':' ? i + 2 : i + 1; cls = 'Control'; }
    else if (c === '@') cls = 'Control';
    else if (c === ',' || c === ';') cls = 'Seperator';
    pieces.push([i, end, cls]);
    i = end;
  }
  return pieces;
}

const marks = {};
const mark = (cls) => (marks[cls] ||= Decoration.mark({ class: 'zs-' + cls }));

function decorations(view) {
  const builder = new RangeSetBuilder();
  for (const [from, to, cls] of classify(view.state.doc.toString())) builder.add(from, to, mark(cls));
  return builder.finish();
}

// The plug-in that keeps the marks in step with the text.
export const zelmarHighlighting = ViewPlugin.fromClass(class {
  constructor(view) { this.decorations = decorations(view); }
  update(update) { if (update.docChanged) this.decorations = decorations(update.view); }
}, { decorations: (plugin) => plugin.decorations });
