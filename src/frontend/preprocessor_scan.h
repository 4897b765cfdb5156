// preprocessor_scan.h - reading the raw text of the forms after "#".
//
// The preprocessor works on source text before it is tokenized: a directive's
// word, the statement after a symbol, the bracketed arguments of a directive.
// These scanners find where each piece ends; strings and comments are passed
// over whole, so brackets and separators inside them do not count.
#pragma once
#include <string>
#include <vector>

namespace zelmar {

// `start` is the first character after a "#", a name start. Gives the end of
// the directive or symbol text (one past its last character): names, paths
// with "\", blank-separated words that are no keyword ("if a") and bracketed
// path segments ("a\(1)"). Null, with the string error raised, for a string
// not closed inside a bracketed segment.
const char* ScanDirectiveName(const char* start);

// A piece of raw text, [begin, end), and the character that ended it: `stop`
// is a ",", ";", carriage return, closing bracket, NUL or code 1. In mode 1
// the closing bracket belongs to the piece (end is one past it).
struct StatementText {
  const char* begin;
  const char* end;
  const char* stop;
};

// Reads from `at` to the end of a piece, counting brackets from depth 0: a
// closing bracket at a depth of at most `mode` (0 or 1) ends the piece, a ",",
// ";" or carriage return at depth 0 ends it, a NUL or code 1 always does.
// False, with the scanner's error raised, for a string or block comment that
// is not closed.
bool ReadStatementText(const char* at, int mode, StatementText& piece);

// The arguments of a directive: `after` is just past the directive's word.
struct DirectiveArguments {
  bool bracketed = false;          // a bracketed list followed the word
  std::vector<std::string> texts;  // each argument's raw text, outer blanks removed
  const char* next = nullptr;      // where lexing goes on: after the ")", or
                                   // at the first character after the blanks
};

// Blanks and tabs after the word are passed over; without a "(" there is no
// list. Otherwise the whole bracketed text is read, and its arguments are the
// pieces between the "(" and each ",", up to a piece that ends otherwise; "()"
// (blanks aside) is the empty list. False, with an error raised, for a string
// or comment not closed, or a "(" that is never closed.
bool ReadDirectiveArguments(const char* after, DirectiveArguments& out);

}  // namespace zelmar
