// printer.h - printing token lists back as source text.
//
// PrintTokens gives readable source for a list: statements on their own lines
// indented two blanks per level, blanks around binary operators, brackets laid
// out on one line or over several, and literals in a standard form. It is how a
// block shows its code; it does not reproduce the original spacing or comments.
#pragma once
#include <string>

#include "core/list.h"

namespace zelmar {

// The source text of `tokens` at indentation `level` (0 or more).
std::string PrintTokens(const List* tokens, int level);

}  // namespace zelmar
