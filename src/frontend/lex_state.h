// lex_state.h - the state of one Tokenize call and the operations its parts share.
//
// The lexer's main loop (lexer.cpp), the literal readers (lex_number.cpp,
// lex_string.cpp), the token-building rules (token_building.cpp) and the
// preprocessor all work on this one record.
#pragma once
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/list.h"
#include "core/token.h"
#include "frontend/name_cache.h"

namespace zelmar {

struct Value;

struct LexState {
  explicit LexState(const char* text) : LexState(text, std::strlen(text)) {}
  LexState(const char* text, std::size_t length);

  const char* pos = nullptr;     // the next character to read
  List* current = nullptr;       // where tokens go: the caller's list or a nested one
  std::vector<List*> enclosing;  // the bracket stack: the lists around `current`
  int outerDepth = 0;            // brackets open around the caller's list
  std::string buffer;            // reused for texts that cannot be viewed in place
  NameCache names;               // names met so far
  // Line counting: `line` is the line of every position before `nextBreak`,
  // the next line break not counted yet (null when none is left, or when the
  // text counts no lines). Before each token the main loop counts the breaks
  // it has passed, however it passed them (comments, strings, joined lines,
  // directives), so every token is stamped with the line it starts on; the
  // test costs one comparison a token and each line one memchr. A text lexed
  // into the place of a form (a macro's text) counts no lines: its tokens
  // all stand on the form's line.
  const char* end = nullptr;  // the text's terminating NUL
  const char* nextBreak = nullptr;
  uint32_t line = 1;
};

// Counts the line breaks before `lex.pos` and stamps the new line on the
// tokens to come.
void CountLines(LexState& lex);
// In line: the main loop asks before every token.
inline void CountLinesPassed(LexState& lex) {
  if (lex.nextBreak && lex.nextBreak < lex.pos) [[unlikely]]
    CountLines(lex);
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
