// vocabulary.cpp - the operator, keyword and bracket tables.
#include "frontend/vocabulary.h"

namespace zelmar {

// Holds the spellings of operators, keywords and brackets and finds them by a linear search. A
// row's position is its code, so the rows must keep the order of the enums in the header. Token
// files store the same positions, so moving a row would change what existing files mean.
const OperatorEntry OperatorTable[kOperatorCount] = {
    {"=", 2, true},   {"+", 4, true},  {"-", 4, true},  {"*", 5, true},  {"/", 5, true},  {"**", 6, true},
    {"//", 6, true},  {"+=", 2, true}, {"-=", 2, true}, {"*=", 2, true}, {"/=", 2, true}, {"==", 1, true},
    {"<", 1, true},   {">", 1, true},  {"<>", 1, true}, {"<=", 1, true}, {">=", 1, true}, {"++", 7, false},
    {"--", 7, false}, {"<<", 2, true}, {"->", 0, true}};

const std::string_view KeywordTable[kKeywordCount] = {"define", "defined?", "delete", "pop",    "if",  "else", "elseIf",
                                                      "while",  "repeat",   "for",    "switch", "and", "or",   "xor",
                                                      "Not",    "break",    "return", "output", "end"};

const char OpenBrackets[3] = {'(', '[', '{'};
const char CloseBrackets[3] = {')', ']', '}'};

int FindKeyword(std::string_view text) {
  for (int i = 0; i < kKeywordCount; ++i)
    if (KeywordTable[i] == text) return i;
  // Short forms share the long form's index, so a token does not record which one was written.
  if (text == "def") return KwDefine;
  if (text == "def?") return KwDefined;
  if (text == "del") return KwDelete;
  if (text == "out") return KwOutput;
  return -1;
}

int FindOperator(std::string_view text) {
  for (int i = 0; i < kOperatorCount; ++i)
    if (OperatorTable[i].text == text) return i;
  if (text == "=<") return OpLessEq;
  if (text == "=>") return OpGreaterEq;
  return -1;
}

int FindBracket(std::string_view text) {
  if (text.size() != 1) return -1;
  // Both halves of a pair give the same index, which CloseBracket relies on: "(" closed by "]"
  // compares 0 with 1 and is refused.
  for (int i = 0; i < 3; ++i)
    if (text[0] == OpenBrackets[i] || text[0] == CloseBrackets[i]) return i;
  return -1;
}

}  // namespace zelmar
