// ansi.cpp - colour, title and prompt escape sequences.
#include "console/ansi.h"

namespace zelmar {

// Console order (bit 0 blue, bit 2 red) to ANSI order (bit 0 red, bit 2 blue).
static int AnsiHue(int colour) { return ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2); }

static int AnsiFront(int colour) {
  if (colour < 0) return 39;
  return ((colour & 8) ? 90 : 30) + AnsiHue(colour);
}

static int AnsiBack(int colour) {
  if (colour < 0) return 49;
  return ((colour & 8) ? 100 : 40) + AnsiHue(colour);
}

std::string AnsiColours(int front, int back) {
  if (front < 0 && back < 0) return {};
  return "\x1b[" + std::to_string(AnsiFront(front)) + ';' + std::to_string(AnsiBack(back)) + 'm';
}

std::string AnsiTitle(std::string_view title) {
  std::string out = "\x1b]0;";
  out += title;
  out += '\a';
  return out;
}

// Length of the escape sequence at line[i] (which is ESC): a CSI runs to its
// final byte, an OSC to BEL or ST, anything else is ESC and one character.
static size_t EscapeLength(std::string_view line, size_t i) {
  size_t j = i + 1;
  if (j >= line.size()) return 1;
  if (line[j] == '[') {
    for (++j; j < line.size(); ++j) {
      auto c = static_cast<unsigned char>(line[j]);
      if (c >= 0x40 && c <= 0x7E) return j + 1 - i;
    }
    return line.size() - i;
  }
  if (line[j] == ']') {
    for (++j; j < line.size(); ++j) {
      if (line[j] == '\a') return j + 1 - i;
      if (line[j] == '\x1b' && j + 1 < line.size() && line[j + 1] == '\\') return j + 2 - i;
    }
    return line.size() - i;
  }
  return 2;
}

std::string AnsiPromptForm(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 8);
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '\1') {
      ++i;
    } else if (line[i] == '\x1b') {
      size_t length = EscapeLength(line, i);
      out += '\1';
      for (char c : line.substr(i, length))
        if (c != '\1') out += c;
      out += '\1';
      i += length;
    } else {
      out += line[i++];
    }
  }
  return out;
}

}  // namespace zelmar
