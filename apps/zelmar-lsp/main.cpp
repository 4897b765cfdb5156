// main.cpp - the language server for scripts: the protocol on standard input
// and output. Nothing the library writes may reach the editor's stream, so
// the protocol keeps its own handle on it and the process's standard output
// goes to standard error (editors may hand a pipe or a socket).
#include <cstdio>
#include <cstring>
#include <exception>

#include "json_rpc.h"
#include "lexing.h"
#include "platform/output_handover.h"
#include "server.h"

// An option word of the command line.
static bool Is(const char* argument, const char* word) { return std::strcmp(argument, word) == 0; }

static int Serve(int argc, char** argv) {
  if (argc > 1 && Is(argv[1], "--version")) {
    std::puts("zelmar-lsp 5.10");
    return 0;
  }
  if (argc > 1 && !Is(argv[1], "--stdio")) {
    std::fputs(
        "Usage: zelmar-lsp [--stdio]\n"
        "A language server for scripts: speaks the Language Server Protocol on\n"
        "standard input and output. Only lexes: scripts are never run.\n",
        Is(argv[1], "--help") || Is(argv[1], "-h") ? stdout : stderr);
    return Is(argv[1], "--help") || Is(argv[1], "-h") ? 0 : 2;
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

int main(int argc, char** argv) {
  // Nothing is thrown past the server's own handling; should anything be,
  // the editor gets a failed server, not an abort.
  try {
    return Serve(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelmar-lsp: %s\n", e.what());
  } catch (...) {
    std::fputs("zelmar-lsp: an unexpected failure\n", stderr);
  }
  return 1;
}
