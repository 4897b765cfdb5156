// main.cpp - the console host program: runs a script (a file, a text or
// standard input) with its arguments, checks scripts without running them,
// compiles one to a token file, writes one as a page, or opens the Console-IDE.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "api/execute.h"
#include "console/charset.h"
#include "console/html_writer.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/token.h"
#include "eval/evaluator.h"
#include "frontend/lexer.h"
#include "frontend/source_file.h"
#include "frontend/token_file.h"
#include "platform/interrupt.h"
#include "platform/source_text.h"
#include "zelmar.h"

namespace {

const char kUsage[] =
    "Usage: zelmar [FILE [ARGUMENT...]]\n"
    "       zelmar -e TEXT [ARGUMENT...]\n"
    "       zelmar - [ARGUMENT...]\n"
    "       zelmar CHECK FILE...\n"
    "       zelmar COMPILE SOURCE TOKENFILE\n"
    "       zelmar HTML SOURCE PAGE\n"
    "       zelmar --help | --version\n"
    "\n"
    "  FILE [ARGUMENT...]        run a script (source text, or a token file ending in .zrt);\n"
    "                            the arguments are the strings of std\\system\\arguments\n"
    "  -e TEXT [ARGUMENT...]     run the statements of TEXT\n"
    "  - [ARGUMENT...]           run the script read from standard input\n"
    "  CHECK FILE...             lex each file (includes too) and report its error\n"
    "                            with its file and line; no statement is run, only\n"
    "                            the preprocessor's forms\n"
    "  COMPILE SOURCE TOKENFILE  write the tokens of a source file to a token file\n"
    "  HTML SOURCE PAGE          write a source file as a syntax-highlighted HTML page\n"
    "  without arguments         open the Console-IDE (Ctrl-C stops a running statement)\n"
    "\n"
    "Exit status: 0 when the run ends well, the status given to std\\system\\exit,\n"
    "1 after an error, 130 when Ctrl-C stopped the run, 2 for a wrong command line.\n";

constexpr int kInterruptedStatus = 130;  // as a shell reports a program ended by SIGINT

// Writes the pending error and where it happened on stderr; `placed` when a
// "file:line: " before it names the first place already.
void PrintError(bool placed = false) {
  std::string text = zelmar::TakeErrorText();
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  std::string out = zelmar::Latin1ToUtf8(text);
  std::fprintf(stderr, "%s\n", out.c_str());
  std::vector<std::string> lines = zelmar::ErrorPlaceLines();
  bool first =
      placed && !zelmar::ErrorPlaces.empty() && zelmar::ErrorPlaces.front().kind == zelmar::PlaceKind::Statement;
  for (const std::string& line : lines) {
    if (std::exchange(first, false)) continue;
    std::fprintf(stderr, "%s\n", zelmar::Latin1ToUtf8(line).c_str());
  }
}

int Failed() {
  PrintError();
  return 1;
}

// The exit status of a finished run: the script's own choice, the error's, or 0.
int RunStatus(int interruptsBefore) {
  if (zelmar::ErrorPending) {
    bool interrupted = zelmar::InterruptsTaken() != interruptsBefore;
    PrintError();
    return interrupted ? kInterruptedStatus : 1;
  }
  int32_t asked = ZelmarExitStatus();
  return asked >= 0 ? asked : 0;
}

// The words after the script, as the script's arguments: typed in the
// terminal's UTF-8, kept in the run-time's Latin-1.
void GiveArguments(std::span<char* const> words) {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
  for (const char* word : words) texts.push_back(zelmar::Utf8ToLatin1(word));
  // NOLINTNEXTLINE(performance-inefficient-vector-operation): a few words, once per run
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  ZelmarSetArguments(static_cast<int32_t>(pointers.size()), pointers.data());
}

// Runs a text of statements named `source` ("<text>", "<stdin>").
int RunText(const std::string& text, std::string_view source) {
  zelmar::InterruptScope interrupts;
  int before = zelmar::InterruptsTaken();
  zelmar::BreakCount = 0;
  {
    zelmar::TextSource named(source);
    zelmar::ExecuteCommands(text.c_str(), nullptr, false);
    zelmar::RaiseIfInterrupted();
  }
  return RunStatus(before);
}

int RunFile(const char* path) {
  zelmar::InterruptScope interrupts;
  int before = zelmar::InterruptsTaken();
  zelmar::BreakCount = 0;
  int32_t ran = zelmar::ExecuteFile(path);
  zelmar::RaiseIfInterrupted();
  if (!ran && !zelmar::ErrorPending) return 1;
  return RunStatus(before);
}

// Standard input read whole, made source text as a file's bytes are; as
// large as a script file may be, and no larger.
int RunStandardInput() {
  constexpr std::size_t kMostBytes = std::size_t{1} << 30;
  std::string bytes;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
    if (bytes.size() + n > kMostBytes) {
      std::fputs("The script on standard input is larger than 1 GB\n", stderr);
      return 1;
    }
    bytes.append(chunk, n);
  }
  if (!zelmar::PrepareScriptText(bytes, "<stdin>")) return Failed();
  return RunText(bytes, "<stdin>");
}

// Lexes one file as a run would (the preprocessor's forms included) and
// reports its error as "file:line: message"; true when it lexed cleanly.
bool CheckFile(const char* path) {
  std::string text;
  if (zelmar::IsTokenFilePath(path)) {
    zelmar::List* tokens = zelmar::NewTokenList();
    if (!zelmar::ReadTokenFile(path, tokens) && !zelmar::ErrorPending)
      zelmar::RaiseError(std::string("File not found: \"") + path + "\"");
    zelmar::FreeTokenList(tokens);
  } else if (zelmar::ReadScriptFile(path, text)) {
    zelmar::List* tokens = zelmar::NewTokenList();
    zelmar::Tokenize(text.c_str(), tokens, zelmar::InternSource(path));
    zelmar::FreeTokenList(tokens);
  }
  if (!zelmar::ErrorPending) return true;
  std::string where = zelmar::ErrorPlaces.empty() ? std::string() : zelmar::PlaceText(zelmar::ErrorPlaces.front());
  std::fprintf(stderr, "%s: ", where.empty() ? path : where.c_str());
  PrintError(!where.empty());
  return false;
}

int CheckFiles(std::span<char* const> paths) {
  bool clean = true;
  for (const char* path : paths) clean = CheckFile(path) && clean;
  return clean ? 0 : 1;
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

bool Is(const char* word, const char* form) { return !std::strcmp(word, form); }

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::span<char* const> words(argv + 1, static_cast<std::size_t>(argc - 1));
  if (words.empty()) {
    ZelmarOpenConsoleIDE();
    int32_t asked = ZelmarExitStatus();
    return asked >= 0 ? asked : 0;
  }
  const char* first = words[0];
  if (words.size() == 1 && (Is(first, "--help") || Is(first, "-h"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (words.size() == 1 && Is(first, "--version")) {
    std::puts("Zelmar 5.10");
    return 0;
  }
  if (Is(first, "COMPILE")) {
    if (words.size() != 3) return Usage();
    return zelmar::CompileSourceFile(words[1], words[2]) && !zelmar::ErrorPending ? 0 : Failed();
  }
  if (Is(first, "HTML")) {
    if (words.size() != 3) return Usage();
    return WriteHtmlPage(words[1], words[2]);
  }
  if (Is(first, "CHECK")) {
    if (words.size() < 2) return Usage();
    return CheckFiles(words.subspan(1));
  }
  if (Is(first, "-e")) {
    if (words.size() < 2) return Usage();
    GiveArguments(words.subspan(2));
    std::string text = words[1];
    if (!zelmar::PrepareScriptText(text, "-e")) return Failed();
    return RunText(text, zelmar::kTextSourceName);
  }
  GiveArguments(words.subspan(1));
  if (Is(first, "-")) return RunStandardInput();
  if (first[0] == '-' && first[1] == '-') return Usage();  // an option this program lacks
  return RunFile(first);
}
