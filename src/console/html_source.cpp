// html_source.cpp - the HTML generator's classifier: walks the source text and
// writes each piece in the style of its class.
#include <cstring>

#include "console/html_writer.h"
#include "frontend/char_class.h"
#include "frontend/lexer.h"
#include "frontend/preprocessor_scan.h"
#include "frontend/vocabulary.h"

namespace zelmar {

namespace {

constexpr unsigned char kDegreeSign = 176;

struct Piece {
  const char* end;  // one past the piece's last character
  StyleClass styleClass;
};

// The end of a text whose scanner found no closing character: its NUL.
const char* TextEnd(const char* p) { return p + std::strlen(p); }

bool IsBinaryDigit(char c) { return c == '0' || c == 'o' || c == 'O' || c == 'Q' || c == '1' || c == 'i' || c == 'I'; }

const char* NumberEnd(const char* digit) {
  const char* p = digit + 1;
  if (*p == '$') {
    for (++p; IsBinaryDigit(*p); ++p) {
    }
  } else if (*p == '#') {
    for (++p; IsHexDigit(*p); ++p) {
    }
  } else if (IsDigit(*p) || *p == '.' || Code(*p) == kDegreeSign) {
    while (IsDigit(*p) || *p == '.') ++p;
    if (Code(*p) == kDegreeSign) ++p;
  }
  return p;
}

Piece Word(const char* start) {
  const char* p = start + 1;
  while (IsNameChar(*p)) ++p;
  const std::string_view word(start, static_cast<std::size_t>(p - start));
  return {p, FindKeyword(word) >= 0 ? StyleClass::Keyword : StyleClass::Default};
}

// Strings and comments run up to their closing character; one that is not
// closed runs to the end of the text, its scanner's error raised.
Piece Enclosed(const char* start, const char* last, StyleClass styleClass) {
  return {last ? last + 1 : TextEnd(start), styleClass};
}

Piece Symbol(const char* hash) {
  if (!IsNameStart(hash[1])) return {hash + 1, StyleClass::Symbol};
  const char* end = ScanDirectiveName(hash + 1);
  return {end ? end : TextEnd(hash), StyleClass::Symbol};
}

Piece Operators(const char* start) {
  const char* p = start + 1;
  while (IsOperatorChar(*p)) ++p;
  return {p, StyleClass::Operator};
}

Piece Dots(const char* dot) {
  const int length = dot[1] != '.' ? 1 : dot[2] == '.' ? 3 : 2;
  return {dot + length, StyleClass::Control};
}

// The piece at `p`, a character that is none of NUL, code 1, blank, TAB or CR.
Piece NextPiece(const char* p) {
  const char c = *p;
  if (IsNameStart(c)) return Word(p);
  if (IsDigit(c)) return {NumberEnd(p), StyleClass::Number};
  if (IsOperatorChar(c)) return Operators(p);
  switch (c) {
    case '"': return Enclosed(p, SkipString(p), StyleClass::String);
    case '\'': return Enclosed(p, SkipComment(p), StyleClass::Comment);
    case '#': return Symbol(p);
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}': return {p + 1, StyleClass::Bracket};
    case '\\': return {p + (p[1] == '\\' ? 2 : 1), StyleClass::Control};
    case '.': return Dots(p);
    case ':': return {p + (p[1] == ':' ? 2 : 1), StyleClass::Control};
    case '@': return {p + 1, StyleClass::Control};
    case ',':
    case ';': return {p + 1, StyleClass::Seperator};
    default: return {p + 1, StyleClass::Default};
  }
}

}  // namespace

// Blanks, TABs and line ends: no piece holds them. An LF counts only after
// a CR (a lone one is a piece of its own, as the page shows it).
static bool IsGap(const char* p, const char* text) {
  return *p == ' ' || *p == '\t' || *p == '\r' || (*p == '\n' && p > text && p[-1] == '\r');
}

std::vector<SourcePiece> ClassifySource(std::string_view source) {
  const std::string text(source);  // NUL-terminated for the scanners
  std::vector<SourcePiece> pieces;
  for (const char* p = text.c_str(); *p != '\0' && *p != '\x01';) {
    if (IsGap(p, text.c_str())) {
      ++p;
      continue;
    }
    const Piece piece = NextPiece(p);
    pieces.push_back(
        {static_cast<std::size_t>(p - text.c_str()), static_cast<std::size_t>(piece.end - p), piece.styleClass});
    p = piece.end;
  }
  return pieces;
}

// Writes the gap characters from `at` up to `end` (or, without an end, up to
// the first character that is none).
static void WriteGap(std::string_view text, std::size_t& at, std::size_t end, std::string& out) {
  while (at < end && at < text.size() && IsGap(text.data() + at, text.data())) {
    switch (text[at]) {
      case ' ':
        out += "&nbsp;";
        ++at;
        break;
      case '\t':
        for (int n = 0; n < 8; ++n) out += "&nbsp;";
        ++at;
        break;
      default:
        // A CR: the LF of a CR LF pair is passed over; a lone CR (or one at
        // the very end) takes nothing after it.
        out += "</br>\r\n";
        at += at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    }
  }
}

std::string ConvertSource(std::string_view source, const HtmlStyleTable& table) {
  std::string out;
  std::size_t at = 0;
  for (const SourcePiece& piece : ClassifySource(source)) {
    WriteGap(source, at, piece.start, out);
    out +=
        StyleText(source.substr(piece.start, piece.length), table.styles[static_cast<std::size_t>(piece.styleClass)]);
    at = piece.start + piece.length;
  }
  WriteGap(source, at, std::string_view::npos, out);
  return out;
}

}  // namespace zelmar
