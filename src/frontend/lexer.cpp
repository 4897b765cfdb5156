// lexer.cpp - Tokenize's main loop, and the raw-text scanners.
#include "frontend/lexer.h"

#include <cstring>
#include <numbers>
#include <string>

#include "core/context.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/value.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"
#include "frontend/vocabulary.h"

namespace zelmar {

// Turns NUL-terminated text into tokens in a single pass. TokenizeAt fills a LexState and marks
// the lexing context, then Run picks a reader by the character at lex.pos; the reader appends to
// lex.current and leaves lex.pos after what it read. Brackets swap lex.current for a nested list,
// and Finish ends the run and reports those still open. A reader that gives false stops Run at
// once. SkipComment, SkipString and CountOpenBrackets work on raw text and need no LexState.
std::string CharacterText(char c) {
  std::string text = "\"";
  if (c) text += c;
  text += "\", ASCII = ";
  text += std::to_string(Code(c));
  text += '"';
  return text;
}

const char* SkipComment(const char* quote) {
  const char* p = quote + 1;
  if (*p != '{') {
    // A line comment: up to, not including, the line end.
    while (*p && *p != '\r' && *p != '\x01') ++p;
    // For an empty comment this is the quote itself. A caller that resumes one past the result
    // stands on the CR, NUL or code 1, which still has its own effect.
    return p - 1;
  }
  // Block comments nest: in "'{ a '{ b }' c }'" the level goes 1, 2, 1, 0, and the result points
  // at the last quote.
  int level = 1;
  for (++p; *p; ++p) {
    if (p[0] == '\'' && p[1] == '{') {
      ++level;
      ++p;
    } else if (p[0] == '}' && p[1] == '\'') {
      // Steps onto the quote, so that in "}'{" it is not read again as the start of a nested
      // comment.
      ++p;
      if (--level == 0) return p;
    }
  }
  RaiseError("Comment not closed");
  return nullptr;
}

const char* SkipString(const char* quote) {
  const char* p = quote + 1;
  while (*p && *p != '"') ++p;
  if (*p) return p;
  RaiseError("A string must closed by a second double quote");
  return nullptr;
}

// Kinds are not matched against each other: "(]" counts 0 and "((]" counts 1.
int CountOpenBrackets(const char* text) {
  int count = 0;
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '(':
      case '[':
      case '{': ++count; break;
      case ')':
      case ']':
      case '}': --count; break;
      case '"': p = SkipString(p); break;
      case '\'': p = SkipComment(p); break;
      default: break;
    }
    // The break inside the switch leaves only the switch, so a scanner's null must end the loop
    // here, before ++p. The count reached so far is returned.
    if (!p) break;
  }
  return count;
}

namespace {

void AppendOperator(LexState& lex, int index) { AppendToken(lex.current, TokenKind::Operator, index); }

void AppendControl(LexState& lex, ControlCode code) {
  AppendToken(lex.current, TokenKind::Control, static_cast<int32_t>(code));
}

bool ReadWord(LexState& lex) {
  const char* start = lex.pos;
  const char* p = start + 1;
  while (IsNameChar(*p)) ++p;
  lex.pos = p;
  return AppendWord(lex, std::string_view(start, static_cast<std::size_t>(p - start)));
}

// The whole run of operator characters is looked up as one operator, with no retry on a shorter
// part. Two operators written without a blank between them are therefore found only if the table
// holds the pair. On failure lex.pos stays at the start of the run.
bool ReadOperator(LexState& lex) {
  const char* start = lex.pos;
  const char* p = start + 1;
  while (IsOperatorChar(*p)) ++p;
  std::string_view run(start, static_cast<std::size_t>(p - start));
  int index = FindOperator(run);
  if (index < 0) {
    RaiseError("Operator not found: \"" + std::string(run) + "\"");
    return false;
  }
  AppendOperator(lex, index);
  lex.pos = p;
  // The right operand may stand on the next line; an operator without one lets the line end close
  // the statement.
  return OperatorTable[index].rightOperand ? ContinueLine(lex) : true;
}

bool ReadDots(LexState& lex) {
  const char* p = lex.pos;
  // Each look ahead depends on the one before: p[2] is read only when p[1] is a dot, so the test
  // cannot pass the NUL. Four dots give an Ellipsis and then a Dot.
  if (p[1] != '.') {
    AppendControl(lex, ControlCode::Dot);
    lex.pos = p + 1;
    return ContinueLine(lex);
  }
  if (p[2] != '.') {
    RaiseError("Two dots together (\"..\") are not allowed.");
    return false;
  }
  AppendControl(lex, ControlCode::Ellipsis);
  lex.pos = p + 3;
  return true;
}

// A control written once or doubled: "\" and "\\", ":" and "::".
void ReadDoubled(LexState& lex, ControlCode once, ControlCode twice) {
  // At most two characters are taken, so ":::" gives DoubleColon and then Colon.
  bool doubled = lex.pos[1] == lex.pos[0];
  AppendControl(lex, doubled ? twice : once);
  lex.pos += doubled ? 2 : 1;
}

// Superscript two and three: "** 2" and "** 3".
void ReadSuperscript(LexState& lex) {
  AppendOperator(lex, OpPow);
  AppendLiteralToken(lex.current, CreateIValue(Code(*lex.pos) == 178 ? 2 : 3));
  ++lex.pos;
}

// A degree sign standing alone: "* pi/180".
void ReadDegree(LexState& lex) {
  AppendOperator(lex, OpMul);
  AppendLiteralToken(lex.current, CreateFValue(static_cast<float>(std::numbers::pi / 180.0)));
  ++lex.pos;
}

// The end of the text: the final StatementEnd (not at code 1) and the check
// that every bracket was closed.
bool Finish(LexState& lex, bool statementEnd) {
  // Unlike AppendStatementEnd, this does not look at the last token: "a;" ends with two
  // StatementEnds. An empty list gets none.
  if (statementEnd && lex.current->count > 0)
    AppendToken(lex.current, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::StatementEnd));
  // Brackets the caller had already opened are counted in outerDepth, not here, so they are not
  // reported as unclosed.
  if (lex.enclosing.empty()) return true;
  // The error stands where the innermost bracket left open was opened.
  if (const Token* bracket = LastToken(lex.enclosing.back())) TokenPlaceNow = PlaceOf(bracket);
  std::size_t open = lex.enclosing.size();
  if (ErrorText.empty())
    RaiseError(std::to_string(open) + (open == 1 ? " bracket is" : " brackets are") + " not closed");
  else
    RaiseError("");  // an earlier message stands; the text still failed
  return false;
}

bool InvalidCharacter(char c) {
  RaiseError("Invalid character used: " + CharacterText(c));
  return false;
}

bool Run(LexState& lex) {
  for (;;) {
    CountLinesPassed(lex);
    char c = *lex.pos;
    // Code gives character values above 127 as positive numbers, where a plain char may be
    // negative and could not index the table.
    uint8_t classes = kCharClasses[Code(c)];
    bool ok = true;
    if (classes & kNameStart) {
      ok = ReadWord(lex);
    } else if (classes & kDigit) {
      ok = ReadNumber(lex);
    } else if (c == '"') {
      ok = ReadString(lex);
    } else if (classes & kOperatorChar) {
      ok = ReadOperator(lex);
    } else if (classes & kBlank) {
      ++lex.pos;
    } else {
      switch (Code(c)) {
        case '(':
        case '[':
        case '{':
          ++lex.pos;
          // The contents may start on the next line. A closing bracket gets no such continuation,
          // so a line end after it ends the statement.
          ok = OpenBracket(lex, c) && ContinueLine(lex);
          break;
        case ')':
        case ']':
        case '}':
          ++lex.pos;
          ok = CloseBracket(lex, c);
          break;
        case '.': ok = ReadDots(lex); break;
        case '\\': ReadDoubled(lex, ControlCode::Backslash, ControlCode::DoubleBackslash); break;
        case ':': ReadDoubled(lex, ControlCode::Colon, ControlCode::DoubleColon); break;
        case '@':
          AppendControl(lex, ControlCode::At);
          ++lex.pos;
          break;
        case ';':
          // Repeated semicolons add nothing, since the list already ends with a StatementEnd;
          // commas, in contrast, are each kept.
          AppendStatementEnd(lex);
          ++lex.pos;
          break;
        case ',':
          AppendToken(lex.current, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::Comma));
          ++lex.pos;
          ok = ContinueLine(lex);
          break;
        case '#':
          // Skips "#", CR and LF without a StatementEnd. When the text ends right after the CR,
          // only two characters are skipped, so lex.pos lands on the NUL and not beyond it.
          if (lex.pos[1] == '\r')  // a "#" ending the line joins the next one
            lex.pos += lex.pos[2] ? 3 : 2;
          else
            ok = Preprocess(lex);
          break;
        case '\'': {
          const char* last = SkipComment(lex.pos);
          ok = last != nullptr;
          if (ok) lex.pos = last + 1;
          break;
        }
        case '\r':
          if (!lex.pos[1]) return Finish(lex, true);  // a final CR ends the text like a NUL
          AppendStatementEnd(lex);
          // Line ends are CR LF, so the character after the CR is skipped without a look; the test
          // above keeps this from stepping over the NUL.
          lex.pos += 2;
          break;
        case '^':
          AppendOperator(lex, OpPow);
          ++lex.pos;
          ok = ContinueLine(lex);
          break;
        case 178:
        case 179: ReadSuperscript(lex); break;
        case 176: ReadDegree(lex); break;
        case 0: return Finish(lex, true);
        case 1: return Finish(lex, false);
        default: return InvalidCharacter(c);
      }
    }
    if (!ok) return false;
  }
}

}  // namespace

// The list and nextBreak stay null here: TokenizeAt must set lex.current before Run, and sets
// nextBreak only for a text that counts lines.
LexState::LexState(const char* text, std::size_t length) : pos(text), names(length), end(text + length) {}

// A CR is the line break (the text's line ends are CR LF).
static const char* BreakFrom(const char* from, const char* end) {
  return static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
}

// One call may pass several breaks: a block comment over two line ends takes the line from 1 to 3.
// The strict comparison leaves a CR at lex.pos uncounted, so the StatementEnd it produces belongs
// to the line it ends.
void CountLines(LexState& lex) {
  while (lex.nextBreak && lex.nextBreak < lex.pos) {
    ++lex.line;
    lex.nextBreak = BreakFrom(lex.nextBreak + 1, lex.end);
  }
  TokenPlaceNow.line = lex.line;
}

// Set only while a lexer runs: there is always a current context.
bool Lexing() { return LexingContext != nullptr; }

// Marks the context a lexer lexes in, for the places of its errors
// (error_places.h), and so that a text lexed meanwhile knows it is inside.
class LexerRun {
 public:
  LexerRun() : outer_(LexingContext) { LexingContext = Current; }
  // Restores the earlier context instead of clearing it: the preprocessor may tokenize another
  // text during a run, and Lexing must stay true for the outer one.
  ~LexerRun() { LexingContext = outer_; }
  LexerRun(const LexerRun&) = delete;
  LexerRun& operator=(const LexerRun&) = delete;

 private:
  // The context found at the start, null when no lexer was running.
  Context* outer_;
};

bool TokenizeAt(const char* text, List* tokens, int outerDepth, TokenPlace start, bool countsLines) {
  LexState lex(text);
  lex.current = tokens;
  lex.outerDepth = outerDepth;
  lex.line = start.line;
  // Without this nextBreak stays null, CountLines is never called from Run, and the tokens keep
  // the place given by start.
  if (countsLines) lex.nextBreak = BreakFrom(text, lex.end);
  TokenPlaceScope place(start);
  LexerRun running;
  return Run(lex);
}

bool Tokenize(const char* text, List* tokens, SourceId source) {
  return TokenizeAt(text, tokens, 0, {source, 1}, true);
}

bool Tokenize(const char* text, List* tokens) { return Tokenize(text, tokens, InternSource(kTextSourceName)); }

}  // namespace zelmar
