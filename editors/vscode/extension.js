// extension.js - starts zelmar-lsp for Zelmar scripts and hands it the
// editor's documents.
const vscode = require("vscode");
const { LanguageClient, TransportKind } = require("vscode-languageclient/node");

let client;

function activate(context) {
  const command = vscode.workspace.getConfiguration("zelmar").get("serverPath") || "zelmar-lsp";
  client = new LanguageClient(
    "zelmar",
    "Zelmar language server",
    { command, transport: TransportKind.stdio },
    { documentSelector: [{ scheme: "file", language: "zelmar" }] }
  );
  context.subscriptions.push({ dispose: () => client && client.stop() });
  return client.start().catch((error) => {
    vscode.window.showErrorMessage(`Zelmar: cannot start "${command}": ${error.message}`);
  });
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
