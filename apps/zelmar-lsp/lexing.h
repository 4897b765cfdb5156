// lexing.h - lexing a document as `zelmar CHECK` does, confined: inside the
// sandbox with nothing allowed but includes, under a statement, time and
// memory budget, so that the preprocessor's forms (which run code while the
// text is lexed) can reach nothing outside the process and cannot hang it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "document.h"

namespace zelmar_lsp {

// Another place the error names: the statement inside an included file, an
// include on the way out, the bracket a closing one did not match.
struct RelatedPlace {
  std::string path;  // the source's name as the error places give it
  int line;          // 0-based; 0 also when the place has no line
  std::string note;  // what happened there, in the words of `zelmar CHECK`'s trace
};

// The error that ended the lexing of a document.
struct LexProblem {
  int line;             // 0-based line of the document it is shown on
  std::string message;  // the error text, UTF-8, lines joined by LF
  std::vector<RelatedPlace> places;
};

// Sets the sandbox and the budgets for the rest of the process.
void ConfineLibrary();
// Lexes the document's text with its includes resolved in its folder; the
// error it ended with, if any. The library's state is fresh for every call:
// what a previous document's preprocessor forms defined is gone.
std::optional<LexProblem> LexDocument(const Document& document);

// Clears a pending error and its text (a look-up that may raise one).
void ForgetError();

}  // namespace zelmar_lsp
