// preprocessor_scan.cpp - ScanDirectiveName, ReadStatementText, ReadDirectiveArguments.
#include "frontend/preprocessor_scan.h"

#include "core/error.h"
#include "frontend/char_class.h"
#include "frontend/lexer.h"
#include "frontend/vocabulary.h"

namespace zelmar {

namespace {

bool IsOpening(char c) { return c == '(' || c == '[' || c == '{'; }
bool IsClosing(char c) { return c == ')' || c == ']' || c == '}'; }

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

// Trims blanks (code 32 only) from both ends.
std::string Trimmed(const char* begin, const char* end) {
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  return std::string(begin, end);
}

bool OnlyEmptyBrackets(const char* begin, const char* end) {
  std::string kept;
  for (const char* p = begin; p < end; ++p)
    if (*p != ' ') kept += *p;
  return kept == "()";
}

// Whether the word at `word` is one the lexer never joins to a name before
// it: a keyword, or one of the words as, global and addressOf.
bool StartsWithKeyword(const char* word) {
  const char* end = word;
  while (IsNameChar(*end)) ++end;
  std::string_view text(word, static_cast<std::size_t>(end - word));
  return FindKeyword(text) >= 0 || text == "as" || text == "global" || text == "addressOf";
}

}  // namespace

const char* ScanDirectiveName(const char* start) {
  int depth = 0;
  const char* p = start;
  for (;;) {
    char c = *p;
    if (IsNameChar(c)) {
      ++p;
    } else if (c == '\0') {
      return p;
    } else if (depth > 0) {
      // Inside a bracketed segment everything belongs to the text.
      if (c == '"') {
        p = SkipString(p);
        if (!p) return nullptr;
      } else if (IsOpening(c)) {
        ++depth;
      } else if (IsClosing(c)) {
        --depth;
      }
      ++p;
    } else if (IsBlank(c)) {
      // Words separated by blanks join, as the lexer joins them into one
      // name: "if a" is one text. A keyword (or as, global, addressOf)
      // joins nothing, so "#true and x" leaves "and x" to the lexer.
      const char* next = SkipBlanks(p);
      if (!IsNameStart(*next) || StartsWithKeyword(next)) return p;
      p = next;
    } else if (c == '\\') {
      const char* next = p + (p[1] == '\\' ? 2 : 1);
      next = SkipBlanks(next);
      if (IsNameStart(*next)) {
        p = next;
      } else if (*next == '(') {
        depth = 1;
        p = next + 1;
      } else {
        return next;
      }
    } else {
      return p;
    }
  }
}

bool ReadStatementText(const char* at, int mode, StatementText& piece) {
  int depth = 0;
  for (const char* p = at;; ++p) {
    switch (*p) {
      case '(':
      case '[':
      case '{': ++depth; break;
      case ')':
      case ']':
      case '}':
        if (depth <= mode) {
          piece = {at, mode ? p + 1 : p, p};
          return true;
        }
        --depth;
        break;
      case ',':
      case ';':
      case '\r':
        if (depth == 0) {
          piece = {at, p, p};
          return true;
        }
        break;
      case '"':
        p = SkipString(p);
        if (!p) return false;
        break;
      case '\'':
        p = SkipComment(p);
        if (!p) return false;
        break;
      case '\0':
      case '\x01': piece = {at, p, p}; return true;
      default: break;
    }
  }
}

bool ReadDirectiveArguments(const char* after, DirectiveArguments& out) {
  out = DirectiveArguments{};
  const char* open = SkipBlanks(after);
  out.next = open;
  if (*open != '(') return true;
  StatementText whole;
  if (!ReadStatementText(open, 1, whole)) return false;
  if (*whole.stop != ')' && *whole.stop != ']' && *whole.stop != '}') {
    RaiseError("1 bracket is not closed");
    return false;
  }
  out.bracketed = true;
  out.next = whole.end;
  if (OnlyEmptyBrackets(whole.begin, whole.end)) return true;
  const char* at = open + 1;
  for (;;) {
    StatementText piece;
    if (!ReadStatementText(at, 0, piece)) return false;
    out.texts.push_back(Trimmed(piece.begin, piece.end));
    if (*piece.stop != ',') return true;
    at = piece.stop + 1;
  }
}

}  // namespace zelmar
