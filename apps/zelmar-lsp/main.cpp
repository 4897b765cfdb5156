// main.cpp - the language server for scripts: the protocol on standard input
// and output. Nothing the library writes may reach the editor's stream, so
// the protocol keeps its own handle on it and the process's standard output
// goes to standard error (editors may hand a pipe or a socket).
#include <cstdio>
#include <cstring>

#include "json_rpc.h"
#include "platform/output_handover.h"
#include "lexing.h"
#include "server.h"

int main(int argc, char** argv) {
  if (argc > 1 && (!std::strcmp(argv[1], "--version"))) {
    std::puts("zelmar-lsp 5.10");
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--stdio")) {
    std::fputs("Usage: zelmar-lsp [--stdio]\n"
               "A language server for scripts: speaks the Language Server Protocol on\n"
               "standard input and output. Only lexes: scripts are never run.\n",
               argc > 1 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) ? stdout : stderr);
    return argc > 1 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) ? 0 : 2;
  }
  std::FILE* protocol = zelmar::TakeOverStandardOutput();
  if (!protocol) {
    std::fputs("zelmar-lsp: cannot take over standard output\n", stderr);
    return 1;
  }
  zelmar_lsp::ConfineLibrary();
  zelmar_lsp::Server server(protocol);
  zelmar_lsp::Json message;
  while (true) {
    const zelmar_lsp::ReadResult read = zelmar_lsp::ReadMessage(stdin, message);
    if (read == zelmar_lsp::ReadResult::End) break;
    if (read == zelmar_lsp::ReadResult::Malformed) {
      server.ParseError();
      continue;
    }
    if (!server.Handle(message)) break;
  }
  return server.ExitStatus();
}
