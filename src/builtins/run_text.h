// run_text.h - running source text from a running script (execute of std and
// of string): the first statement of one text, or of each of several.
#pragma once
#include <span>

#include "core/value.h"

namespace zelmar {

// Lexes the text into a list of its own and evaluates its first statement in
// the current group, this, arguments and temporaries. The value, copied when
// it belongs to the list; null with an error pending, or for an empty text.
Value* RunFirstStatement(const char* text);
// The same for each value's text (ValueS) in turn, each statement with
// temporaries of its own: a new temporary queue of copies of the results.
// The first error stops the run and gives null.
Value* RunFirstStatements(std::span<Value* const> texts);

}  // namespace zelmar
