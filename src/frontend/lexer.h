// lexer.h - turning source text into token lists.
//
// Tokenize reads a NUL-terminated Latin-1 text with CR LF line ends and appends
// its tokens to a list: names, keywords, number and string literals, operators,
// punctuation and statement ends, with every bracketed group cut out into a
// nested list of its own. Forms that begin with "#" go to the preprocessor.
// Errors go through RaiseError; the tokens appended so far stay in the list,
// which the caller then releases whole.
//
// The three scanners work on raw text for the parts that need to look ahead
// without tokenizing (the console, the preprocessor).
#pragma once
#include "core/list.h"
#include "core/source_names.h"
#include "core/token.h"

namespace zelmar {

// Appends the tokens of `text` to `tokens`, each stamped with `source` and
// its line (token.h). Gives false when an error was raised. Without a source
// the text is taken as a host's ("<text>").
bool Tokenize(const char* text, List* tokens, SourceId source);
bool Tokenize(const char* text, List* tokens);
// The same for a text whose tokens land inside `outerDepth` brackets that are
// already open (the preprocessor tokenizing into a nested list): the nesting
// limit counts them too. The text's first line is `start`; a text that
// stands for a form (a macro's result) counts no lines: every token takes the
// form's place.
bool TokenizeAt(const char* text, List* tokens, int outerDepth, TokenPlace start, bool countsLines);
// Whether a lexer is running (the preprocessor may run code meanwhile).
bool Lexing();

// `quote` points at a "'": gives the position of the comment's last character
// (the final "'" of a block comment, the last character before the line end of
// a line comment). Null, with "Comment not closed" raised, for a block comment
// that the text does not close.
const char* SkipComment(const char* quote);
// `quote` points at a double quote: gives the position of the next double
// quote, or null, with the short string error raised, when a NUL comes first.
// Neither escapes nor line breaks are interpreted.
const char* SkipString(const char* quote);
// Opening minus closing brackets of a text, strings and comments passed over;
// negative when closing brackets are in excess. Stops at a scanner's error.
int CountOpenBrackets(const char* text);

}  // namespace zelmar
