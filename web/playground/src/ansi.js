// ansi.js - the console's bytes as coloured pieces: the ANSI colour sequences
// it writes around its line marks become the console's sixteen colours.

// The console's colours by ANSI number (0 to 7, and 8 to 15 bright).
export const PALETTE = ['#000000', '#aa0000', '#00aa00', '#aa5500', '#0000aa', '#aa00aa', '#00aaaa', '#aaaaaa',
  '#555555', '#ff5555', '#55ff55', '#ffff55', '#5555ff', '#ff55ff', '#55ffff', '#ffffff'];

// Splits text into [{text, fg, bg, bold}] by its SGR sequences; other
// escape sequences (the window title) are dropped.
export function parseAnsi(text, state = { fg: null, bg: null, bold: false }) {
  const pieces = [];
  const cleaned = text.replace(/\x1b\][^\x07]*\x07/g, '');
  const pattern = /\x1b\[([0-9;]*)m/g;
  let last = 0;
  let m;
  const push = (t) => { if (t) pieces.push({ text: t, fg: state.fg, bg: state.bg, bold: state.bold }); };
  while ((m = pattern.exec(cleaned))) {
    push(cleaned.slice(last, m.index));
    for (const part of (m[1] || '0').split(';').map(Number)) {
      if (part === 0) { state.fg = null; state.bg = null; state.bold = false; }
      else if (part === 1) state.bold = true;
      else if (part >= 30 && part <= 37) state.fg = PALETTE[part - 30];
      else if (part >= 90 && part <= 97) state.fg = PALETTE[part - 90 + 8];
      else if (part >= 40 && part <= 47) state.bg = PALETTE[part - 40];
      else if (part >= 100 && part <= 107) state.bg = PALETTE[part - 100 + 8];
      else if (part === 39) state.fg = null;
      else if (part === 49) state.bg = null;
    }
    last = pattern.lastIndex;
  }
  push(cleaned.slice(last).replace(/\x1b\[[0-9;]*[A-Za-z]/g, '').replace(/[\x07]/g, ''));
  return pieces;
}
