// preprocessor_hook.cpp - where the lexer hands "#" forms to the preprocessor.
//
// This file stands in for the preprocessor until it is built: it tells the
// forms apart and reports them. The preprocessor replaces this file, keeping
// the entry Preprocess of lex_state.h. (The line join, "#" at a line's end, is
// the lexer's own.)
#include "core/error.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"

namespace zelmar {

bool Preprocess(LexState& lex) {
  char next = lex.pos[1];
  if (IsNameStart(next) || next == '(' || next == '{') {
    RaiseError("The preprocessor is not yet available");
    return false;
  }
  RaiseError("Invalid character after \"#\": " + CharacterText(next));
  return false;
}

}  // namespace zelmar
