// lex_state.h - the state of one Tokenize call and the operations its parts share.
//
// The lexer's main loop (lexer.cpp), the literal readers (lex_number.cpp,
// lex_string.cpp), the token-building rules (token_building.cpp) and the
// preprocessor all work on this one record.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/list.h"
#include "core/token.h"
#include "frontend/name_cache.h"

namespace zelmar {

struct Value;

struct LexState {
  explicit LexState(const char* text);

  const char* pos = nullptr;     // the next character to read
  List* current = nullptr;       // where tokens go: the caller's list or a nested one
  std::vector<List*> enclosing;  // the bracket stack: the lists around `current`
  int outerDepth = 0;            // brackets open around the caller's list
  std::string buffer;            // reused for texts that cannot be viewed in place
  NameCache names;               // names met so far
  // Line counting: the line of `lineMark`, a position up to which every line
  // break has been counted. The main loop moves the mark up to `pos` before
  // each token, so every token is stamped with the line it starts on however
  // it got there (comments, strings, joined lines and directives included).
  // A text lexed into the place of a form (a macro's text) counts no lines:
  // its tokens all stand on the form's line.
  const char* lineMark = nullptr;
  uint32_t line = 1;
  bool countsLines = true;
};

// Moves the line count up to `lex.pos` and stamps it on the tokens to come.
// In line: the main loop calls it before every token.
inline void CountLines(LexState& lex) {
  if (lex.countsLines) {
    uint32_t line = lex.line;
    for (const char* p = lex.lineMark; p < lex.pos; ++p) line += *p == '\r';
    lex.line = line;
    TokenPlaceNow.line = line;
  }
  lex.lineMark = lex.pos;
}

// Token building: the rules that look back at the current list.
// A StatementEnd unless the current list is empty or already ends with one.
void AppendStatementEnd(LexState& lex);
// An opening bracket: a Bracket token and a new current list. False on error.
bool OpenBracket(LexState& lex, char opening);
// A closing bracket ends the current list with its ListEnd. False on error.
bool CloseBracket(LexState& lex, char closing);
// A word: a keyword (merging "else if"), one of the words as, global and
// addressOf, or a name (joined to a name just before it). False on error.
bool AppendWord(LexState& lex, std::string_view word);
// Removes a "-" operator that stands where a literal can be negated; gives
// whether it did, so the literal about to be appended takes the sign.
bool FoldMinus(LexState& lex);
// Skips the rest of the line after a token that wants a continuation: when
// only blanks and comments stand before the line break, reading resumes on the
// next line. False on a comment error.
bool ContinueLine(LexState& lex);

// Literal readers: `lex.pos` on the first character, left after the literal.
bool ReadNumber(LexState& lex);
bool ReadString(LexState& lex);

// The preprocessor's entry: `lex.pos` on a "#" that does not join lines; on
// success `lex.pos` is left on the next character to read. False when the
// lexer must stop (an error is pending); an error that ends only the
// directive (printing, deleting) leaves it pending and gives true.
bool Preprocess(LexState& lex);
// The forms after "#" are handled by the library's preprocessor, installed
// at start-up; Preprocess has told "#" followed by a name start, "(" or "{"
// from an invalid character before it calls the handler.
using PreprocessorHandler = bool (*)(LexState& lex);
void SetPreprocessor(PreprocessorHandler handler);

// "Invalid character used: ..." and the message parts that name a character.
std::string CharacterText(char c);

}  // namespace zelmar
