// lex_bench.cpp - how fast Tokenize reads a large source text.
//
//   lex_bench [--size BYTES] [--runs N] [--zelmar-out FILE] [--lua-out FILE]
//     generates a source of about BYTES (default 1 MB), optionally writes it
//     and a Lua program of the same shape and size, and prints the best time of
//     N tokenizing runs.
//   lex_bench --file PATH
//     reads and tokenizes one source file once (for timing whole processes).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "frontend/lexer.h"
#include "platform/text_file.h"

using namespace zelmar;
using Clock = std::chrono::steady_clock;

namespace {

// One unit of each language: the same functions, loops, strings, numbers and
// comments, written in each one's own notation.
std::string ZelmarUnit(int i) {
  std::string n = std::to_string(i);
  return "' Function number " + n +
         " computes a running total\r\n"
         "define total" +
         n +
         "(count, step) {\r\n"
         "  sum = 0\r\n"
         "  index = 1\r\n"
         "  while index <= count {\r\n"
         "    sum += index * step + 3.5 - 2\r\n"
         "    if sum > 1000000 {sum = sum / 2} else {sum = sum + 1}\r\n"
         "    index++\r\n"
         "  }\r\n"
         "  message = \"Total of \" + \"item #q\" + \" is ready\"\r\n"
         "  output message, sum\r\n"
         "  return sum\r\n"
         "}\r\n"
         "values" +
         n +
         " = [1, 2, 3, 4.25, 12345678, \"text\"]\r\n"
         "result" +
         n + " = total" + n + "(10, 7) + values" + n + ".len\r\n";
}

std::string LuaUnit(int i) {
  std::string n = std::to_string(i);
  return "-- Function number " + n +
         " computes a running total\n"
         "function total" +
         n +
         "(count, step)\n"
         "  local sum = 0\n"
         "  local index = 1\n"
         "  while index <= count do\n"
         "    sum = sum + index * step + 3.5 - 2\n"
         "    if sum > 1000000 then sum = sum / 2 else sum = sum + 1 end\n"
         "    index = index + 1\n"
         "  end\n"
         "  local message = \"Total of \" .. \"item \\\"\" .. \" is ready\"\n"
         "  print(message, sum)\n"
         "  return sum\n"
         "end\n"
         "values" +
         n +
         " = {1, 2, 3, 4.25, 12345678, \"text\"}\n"
         "result" +
         n + " = total" + n + "(10, 7) + #values" + n + "\n";
}

std::string Generate(std::size_t size, std::string (*unit)(int)) {
  std::string text;
  for (int i = 0; text.size() < size; ++i) text += unit(i);
  return text;
}

bool WriteFile(const char* path, const std::string& text) {
  if (WriteBinaryFile(path, text)) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

// Tokenizes once; gives the seconds taken and the number of top-level tokens.
double TimeOnce(const std::string& text, int* count) {
  List* tokens = NewTokenList();
  auto start = Clock::now();
  bool ok = Tokenize(text.c_str(), tokens);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!ok) {
    std::fprintf(stderr, "tokenizing failed: %s\n", TakeErrorText().c_str());
    std::exit(1);
  }
  *count = tokens->count;
  FreeTokenList(tokens);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t size = 1 << 20;
  int runs = 10;
  const char* zelmarOut = nullptr;
  const char* luaOut = nullptr;
  for (int i = 1; i < argc; ++i) {
    bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--file") && more) {
      std::string text;
      OutsideLatin1 bad{};
      if (ReadSourceFile(argv[++i], text, bad) != SourceFile::Read) {
        std::fprintf(stderr, "cannot read %s\n", argv[i]);
        return 1;
      }
      int count;
      TimeOnce(text, &count);
      return 0;
    }
    if (!std::strcmp(argv[i], "--size") && more)
      size = std::strtoul(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--runs") && more)
      runs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--zelmar-out") && more)
      zelmarOut = argv[++i];
    else if (!std::strcmp(argv[i], "--lua-out") && more)
      luaOut = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: lex_bench [--size BYTES] [--runs N] [--zelmar-out FILE] "
                   "[--lua-out FILE] | --file PATH\n");
      return 2;
    }
  }
  std::string text = Generate(size, ZelmarUnit);
  if (zelmarOut && !WriteFile(zelmarOut, text)) return 1;
  if (luaOut && !WriteFile(luaOut, Generate(text.size(), LuaUnit))) return 1;
  int count = 0;
  double first = TimeOnce(text, &count);
  double best = first;
  for (int i = 1; i < runs; ++i) best = std::min(best, TimeOnce(text, &count));
  std::printf(
      "tokenize %zu bytes (%d top-level tokens): first run %.3f ms, best of %d %.3f ms "
      "(%.1f MB/s)\n",
      text.size(), count, first * 1e3, runs, best * 1e3, text.size() / best / 1e6);
  return 0;
}
