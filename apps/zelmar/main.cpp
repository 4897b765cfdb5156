// main.cpp - the console host program: runs a script, compiles one to a token
// file, or opens the Console-IDE.
#include <cstdio>
#include <cstring>
#include <string>

#include "api/execute.h"
#include "console/html_writer.h"
#include "core/error.h"
#include "core/error_places.h"
#include "eval/evaluator.h"
#include "frontend/token_file.h"
#include "zelmar.h"

namespace {

const char kUsage[] =
    "Usage: zelmar [FILE]\n"
    "       zelmar COMPILE SOURCE TOKENFILE\n"
    "       zelmar HTML SOURCE PAGE\n"
    "       zelmar --help | --version\n"
    "\n"
    "  FILE                      run a script (source text, or a token file ending in .zrt)\n"
    "  COMPILE SOURCE TOKENFILE  write the tokens of a source file to a token file\n"
    "  HTML SOURCE PAGE          write a source file as a syntax-highlighted HTML page\n"
    "  without arguments         open the Console-IDE\n";

// Prints the pending error on stderr and gives the exit status of a failed run.
int Failed() {
  std::string text = zelmar::TakeErrorText();
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  std::fprintf(stderr, "%s\n", text.c_str());
  for (const std::string& line : zelmar::ErrorPlaceLines()) std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// Writes the page of a script; a string or comment left open is reported
// after the page is written.
int WriteHtmlPage(const char* source, const char* page) {
  bool written = false;
  if (!zelmar::WriteHTML(source, page, &written)) {
    std::fprintf(stderr, "File not found: \"%s\"\n", source);
    return 1;
  }
  if (!written) {
    std::fprintf(stderr, "Cannot write the HTML file: \"%s\"\n", page);
    return 1;
  }
  return zelmar::ErrorPending ? Failed() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && !std::strcmp(argv[1], "--version")) {
    std::puts("Zelmar 5.10");
    return 0;
  }
  if (argc == 4 && !std::strcmp(argv[1], "COMPILE")) {
    return zelmar::CompileSourceFile(argv[2], argv[3]) && !zelmar::ErrorPending ? 0 : Failed();
  }
  if (argc == 4 && !std::strcmp(argv[1], "HTML")) return WriteHtmlPage(argv[2], argv[3]);
  if (argc == 2) {
    zelmar::BreakCount = 0;
    int32_t ran = zelmar::ExecuteFile(argv[1]);
    return ran && !zelmar::ErrorPending ? 0 : Failed();
  }
  if (argc == 1) return ZelmarOpenConsoleIDE();
  std::fputs(kUsage, stderr);
  return 2;
}
