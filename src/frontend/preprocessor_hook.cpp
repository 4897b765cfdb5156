// preprocessor_hook.cpp - where the lexer hands "#" forms to the preprocessor.
//
// The lexer tells the forms apart; the forms themselves run code (evaluation
// in the group pre, calls of macros, file includes), and code runs above the
// lexer. So the library installs the preprocessor's handler at start-up, and
// the lexer reaches it through this one pointer. (The line join, "#" at a
// line's end, is the lexer's own.)
#include "core/error.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"

namespace zelmar {

namespace {
PreprocessorHandler handler = nullptr;
}  // namespace

void SetPreprocessor(PreprocessorHandler h) { handler = h; }

bool Preprocess(LexState& lex) {
  char next = lex.pos[1];
  if (!IsNameStart(next) && next != '(' && next != '{') {
    RaiseError("Invalid character after \"#\": " + CharacterText(next));
    return false;
  }
  if (!handler) {
    RaiseError("The preprocessor is not available");
    return false;
  }
  return handler(lex);
}

}  // namespace zelmar
