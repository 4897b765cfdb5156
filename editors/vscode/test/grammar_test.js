// grammar_test.js - runs the TextMate grammar with vscode-textmate and
// vscode-oniguruma over sample scripts and asserts that every character gets
// the class the HTML generator gives it, as zelmar-lsp reports the
// generator's classes in its semantic tokens.
// Usage: node test/grammar_test.js ZELMAR_LSP SCRIPT...
"use strict";
const fs = require("fs");
const path = require("path");
const { spawn } = require("child_process");
const vsctm = require("vscode-textmate");
const oniguruma = require("vscode-oniguruma");

// The class each scope of the grammar stands for; text without one is default.
const SCOPE_CLASSES = [
  ["comment.", "comment"],
  ["string.", "string"],
  ["entity.name.function.preprocessor.", "symbol"],
  ["constant.numeric.", "number"],
  ["keyword.control.", "keyword"],
  ["keyword.operator.", "operator"],
  ["punctuation.section.bracket.", "bracket"],
  ["punctuation.accessor.", "control"],
  ["punctuation.separator.", "seperator"],
];

async function loadGrammar() {
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve("vscode-oniguruma")), "onig.wasm"));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async () => {
      const file = path.join(__dirname, "..", "syntaxes", "zelmar.tmLanguage.json");
      return vsctm.parseRawGrammar(fs.readFileSync(file, "utf8"), file);
    },
  });
  return registry.loadGrammar("source.zelmar");
}

function classOfScopes(scopes) {
  for (let i = scopes.length - 1; i >= 0; --i)
    for (const [prefix, name] of SCOPE_CLASSES) if (scopes[i].startsWith(prefix)) return name;
  return "default";
}

// The grammar's class of every character, line by line.
function grammarClasses(grammar, lines) {
  let state = vsctm.INITIAL;
  return lines.map((line) => {
    const result = grammar.tokenizeLine(line, state);
    state = result.ruleStack;
    const classes = new Array(line.length).fill("default");
    for (const token of result.tokens)
      for (let c = token.startIndex; c < Math.min(token.endIndex, line.length); ++c)
        classes[c] = classOfScopes(token.scopes);
    return classes;
  });
}

// A session with the server: the semantic tokens of each file.
class Server {
  constructor(program) {
    this.child = spawn(program, [], { stdio: ["pipe", "pipe", "inherit"] });
    this.buffer = Buffer.alloc(0);
    this.waiting = new Map();
    this.nextId = 1;
    this.child.stdout.on("data", (chunk) => this.receive(chunk));
  }
  send(message) {
    const body = Buffer.from(JSON.stringify(message), "utf8");
    this.child.stdin.write(`Content-Length: ${body.length}\r\n\r\n`);
    this.child.stdin.write(body);
  }
  receive(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    for (;;) {
      const end = this.buffer.indexOf("\r\n\r\n");
      if (end < 0) return;
      const length = Number(/Content-Length: *(\d+)/i.exec(this.buffer.subarray(0, end).toString())[1]);
      if (this.buffer.length < end + 4 + length) return;
      const message = JSON.parse(this.buffer.subarray(end + 4, end + 4 + length).toString("utf8"));
      this.buffer = this.buffer.subarray(end + 4 + length);
      if (message.id !== undefined && this.waiting.has(message.id)) {
        this.waiting.get(message.id)(message);
        this.waiting.delete(message.id);
      }
    }
  }
  request(method, params) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`${method}: no answer`)), 20000);
      this.waiting.set(id, (message) => {
        clearTimeout(timer);
        resolve(message);
      });
      this.send({ jsonrpc: "2.0", id, method, params });
    });
  }
  async semanticTokens(file, text) {
    const uri = "file://" + encodeURI(file);
    this.send({ jsonrpc: "2.0", method: "textDocument/didOpen",
                params: { textDocument: { uri, languageId: "zelmar", version: 1, text } } });
    return (await this.request("textDocument/semanticTokens/full", { textDocument: { uri } })).result.data;
  }
  async close() {
    await this.request("shutdown", null);
    this.send({ jsonrpc: "2.0", method: "exit" });
    this.child.stdin.end();
  }
}

// The generator's class of every character; null where it gives none (blanks).
function generatorClasses(data, legend, lines) {
  const classes = lines.map((line) => new Array(line.length).fill(null));
  let line = 0;
  let start = 0;
  for (let i = 0; i < data.length; i += 5) {
    line += data[i];
    start = data[i] === 0 ? start + data[i + 1] : data[i + 1];
    for (let c = start; c < start + data[i + 2]; ++c) classes[line][c] = legend[data[i + 3]];
  }
  return classes;
}

async function main() {
  const [program, ...files] = process.argv.slice(2);
  if (!program || files.length === 0) throw new Error("usage: grammar_test.js ZELMAR_LSP SCRIPT...");
  const grammar = await loadGrammar();
  const server = new Server(program);
  const init = await server.request("initialize", { processId: process.pid, rootUri: null, capabilities: {} });
  const legend = init.result.capabilities.semanticTokensProvider.legend.tokenTypes;
  let checked = 0;
  let failures = 0;
  for (const file of files) {
    const text = fs.readFileSync(file, "utf8");
    const lines = text.split(/\r?\n/);
    const expected = generatorClasses(await server.semanticTokens(path.resolve(file), text), legend, lines);
    const got = grammarClasses(grammar, lines);
    lines.forEach((line, l) => {
      for (let c = 0; c < line.length; ++c) {
        if (expected[l][c] === null) continue;
        ++checked;
        if (expected[l][c] !== got[l][c]) {
          ++failures;
          if (failures <= 30)
            console.error(`${file}:${l + 1}:${c + 1}: "${line[c]}" in "${line}": ` +
                          `the generator says ${expected[l][c]}, the grammar ${got[l][c]}`);
        }
      }
    });
  }
  await server.close();
  console.log(`${checked} characters of ${files.length} scripts checked, ${failures} differ`);
  process.exitCode = failures === 0 && checked > 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
