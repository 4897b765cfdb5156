// lex_string.cpp - string literals: "#" escapes and strings continued over lines.
#include <algorithm>
#include <string>

#include "core/error.h"
#include "core/value.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"

namespace zelmar {

namespace {

bool NotClosed(const std::string& collected) {
  RaiseError("A string must closed by a second double quote: \"" + collected + "...\"");
  return false;
}

// "#0".."#2": the three characters from the digit, read as a number (leading
// digits only), give one character code; the code 0 adds nothing. A NUL among
// them is left for the caller to find.
const char* ReadCode(const char* p, std::string& out) {
  unsigned value = 0;
  bool digits = true;
  for (int i = 0; i < 3 && *p; ++i, ++p) {
    if (digits && IsDigit(*p))
      value = value * 10 + unsigned(*p - '0');
    else
      digits = false;
  }
  if (value & 0xFF) out += static_cast<char>(value & 0xFF);
  return p;
}

// One escape; `p` on the "#". Gives the position after it, or null on error.
const char* ReadEscape(const char* p, std::string& out) {
  char c = p[1];
  switch (c) {
    case 'n': out += "\r\n"; break;
    case 'q': out += '"'; break;
    case 't': out += '\t'; break;
    case 'c': out += static_cast<char>(169); break;
    case '#': out += '#'; break;
    case '0':
    case '1':
    case '2': return ReadCode(p + 1, out);
    case 0: return p + 1;  // the NUL ends the string unclosed
    default: RaiseError("Invalid character used after \"#\" in a string: " + CharacterText(c)); return nullptr;
  }
  return p + 2;
}

}  // namespace

bool ReadString(LexState& lex) {
  const char* p = lex.pos + 1;
  const char* run = p;  // the start of characters not yet copied to the buffer
  std::string& text = lex.buffer;
  text.clear();
  bool copied = false;  // whether the text lives in the buffer rather than the source
  for (;;) {
    char c = *p;
    if (c == '"') break;
    if (c != '#' && c != '\r' && c != 0) {
      ++p;
      continue;
    }
    text.append(run, static_cast<std::size_t>(p - run));
    copied = true;
    if (c == 0) return NotClosed(text);
    if (c == '\r') {
      // The string goes on after the line break, its indentation and one "+".
      if (!p[1]) return NotClosed(text);
      p += 2;
      while (IsBlank(*p)) ++p;
      if (*p == '+') ++p;
    } else {
      p = ReadEscape(p, text);
      if (!p) return false;
    }
    run = p;
  }
  std::string_view value;
  if (copied) {
    text.append(run, static_cast<std::size_t>(p - run));
    value = text;
  } else {
    value = std::string_view(run, static_cast<std::size_t>(p - run));
  }
  lex.pos = p + 1;
  if (FoldMinus(lex)) {
    // A "-" before a string reverses it.
    if (!copied) text.assign(value);
    std::reverse(text.begin(), text.end());
    value = text;
  }
  AppendLiteralToken(lex.current, CreateSValue(value));
  return true;
}

}  // namespace zelmar
