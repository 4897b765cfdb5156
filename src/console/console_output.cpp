// console_output.cpp - opening the console and writing marked, coloured lines.
#include <algorithm>

#include "console/ansi.h"
#include "console/charset.h"
#include "console/console.h"
#include "console/console_state.h"
#include "platform/terminal.h"

namespace zelmar {

ConsoleState TheConsole;

static constexpr int kBuiltinFront = 7;
static constexpr int kBuiltinBack = 0;
static constexpr std::string_view kTitle = "Zelmar 5.10";

bool ConsoleStyled() { return TheConsole.sink ? TheConsole.sinkIsTerminal : StdoutIsTerminal(); }

void ConsolePut(std::string_view bytes) {
  if (TheConsole.sink) {
    TheConsole.sink->append(bytes);
  } else {
    TerminalWrite(bytes);
  }
  size_t end = bytes.rfind('\n');
  if (end == std::string_view::npos) {
    TheConsole.lineSoFar += bytes;
  } else {
    TheConsole.lineSoFar.assign(bytes.substr(end + 1));
  }
}

void SetConsoleSinkForTesting(std::string* sink, bool terminal) {
  TheConsole.sink = sink;
  TheConsole.sinkIsTerminal = terminal;
  TheConsole.lineSoFar.clear();
}

// ---- Opening and closing ----------------------------------------------------

void OpenConsole() {
  if (TheConsole.open) return;
  TheConsole.open = true;
  if (!ConsoleStyled()) return;
  std::string title = AnsiTitle(kTitle);
  if (TheConsole.sink) {
    TheConsole.sink->append(title);
  } else {
    TerminalWrite(title);
  }
}

void CloseConsole() { TheConsole.open = false; }

bool ConsoleIsOpen() { return TheConsole.open; }

// ---- Colours ----------------------------------------------------------------

static bool IsColour(int colour) { return colour >= 0 && colour <= 15; }

void SetDefaultColours(int front, int back) {
  TheConsole.front = IsColour(front) ? front : kBuiltinFront;
  TheConsole.back = IsColour(back) ? back : kBuiltinBack;
}

// The colour to write for a requested one: -1 (or any number that is no
// colour) is the default; the built-in default pair is the terminal's own (-1).
static int Resolve(int colour, int fallback) {
  if (IsColour(colour)) return colour;
  if (TheConsole.front == kBuiltinFront && TheConsole.back == kBuiltinBack) return -1;
  return fallback;
}

static std::string ColoursFor(int front, int back) {
  if (!ConsoleStyled()) return {};
  return AnsiColours(Resolve(front, TheConsole.front), Resolve(back, TheConsole.back));
}

void ConsoleClear() {
  OpenConsole();
  if (!ConsoleStyled()) return;
  std::string colours = ColoursFor(-1, -1);
  std::string out = colours;
  out += kAnsiClear;
  if (!colours.empty()) out += kAnsiReset;
  ConsolePut(out);
  TheConsole.lineSoFar.clear();
}

// ---- Writing ----------------------------------------------------------------

// Appends the text in a front and back colour, converted to UTF-8, with every
// line end as "\n" and the colour reset before it.
static void AppendStyled(std::string& out, std::string_view text, int front, int back) {
  const std::string colours = ColoursFor(front, back);
  out.reserve(out.size() + text.size() + 16);
  bool coloured = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (crlf || c == '\n') {
      // The colour ends before the line end, so no terminal paints the next line.
      if (coloured) out += kAnsiReset;
      coloured = false;
      out += '\n';
      if (crlf) ++i;
      continue;
    }
    if (!coloured && !colours.empty()) {
      out += colours;
      coloured = true;
    }
    AppendLatin1AsUtf8(out, static_cast<unsigned char>(c));
  }
  if (coloured) out += kAnsiReset;
}

void ConsoleWrite(std::string_view text, int front, int back) {
  OpenConsole();
  std::string out;
  AppendStyled(out, text, front, back);
  ConsolePut(out);
}

static std::string Blanks(int32_t indent) {
  return std::string(static_cast<size_t>(std::clamp(indent, 0, kMaxConsoleIndent)) * 2, ' ');
}

static void AppendMarker(std::string& out, LineKind kind) {
  const KindStyle& style = StyleOf(kind);
  std::string marker(style.marker);
  marker.resize(3, ' ');
  AppendStyled(out, marker, style.front, style.back);
  AppendStyled(out, " : ", -1, -1);
}

void ConsoleMarker(LineKind kind) {
  OpenConsole();
  std::string out;
  AppendMarker(out, kind);
  ConsolePut(out);
}

// A whole line goes out in one write, so that lines of the library, of a
// host and of programs it starts never cut into each other.
void ConsoleLine(LineKind kind, std::string_view text, int32_t indent) {
  OpenConsole();
  const std::string blanks = Blanks(indent);
  const std::string lineBreak = "\r\n    : " + blanks;
  std::string body = blanks;
  body.reserve(blanks.size() + text.size() + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      body += lineBreak;
      ++i;
    } else if (c == '\n') {
      body += lineBreak;
    } else if (c == '\t') {
      body += "  ";
    } else {
      body += c;
    }
  }
  body += "\r\n";
  std::string out;
  AppendMarker(out, kind);
  AppendStyled(out, body, -1, -1);
  ConsolePut(out);
}

void ConsoleSeparator() { ConsoleWrite(std::string(73, '-') + "\r\n", -1, -1); }

}  // namespace zelmar
