// token.h - the token record, the element of every token list (block).
#pragma once
#include <cstdint>

#include "core/list.h"
#include "core/name.h"

namespace zelmar {

struct Value;

enum class TokenKind : int32_t {
  Name = 0, Literal = 1, Operator = 2, Control = 3, Separator = 4, Bracket = 5, Keyword = 6
};

enum class ControlCode : int32_t {
  Backslash = 0, DoubleBackslash = 1, Dot = 2, Colon = 3, DoubleColon = 4, At = 5, Ellipsis = 6
};

enum class SeparatorCode : int32_t { StatementEnd = 0, Comma = 1, ListEnd = 2 };

enum class BracketIndex : int32_t { Paren = 0, Square = 1, Curly = 2 };

struct BracketPayload {
  BracketIndex bracket;
  List* list;  // everything up to and including the closing ListEnd
};

// A token is its kind and one payload word; the payload is owned for Name
// (a counted name), Literal (the value) and Bracket (payload and nested list).
struct Token {
  TokenKind kind;
  int32_t code;  // operator, control, separator or keyword index
  union {
    Name* name;
    Value* literal;
    BracketPayload* bracket;
  };
};

// A new empty token list.
List* NewTokenList();
// Releases one token's payload and record (the list's release routine).
int FreeToken(void* token);
// Releases every token of a list and the list.
void FreeTokenList(List* list);
// A deep copy of a token into a fresh record (the list's copy routine).
int CopyToken(const void* source, void* record);
// A deep copy of a whole token list.
List* CopyTokenList(const List* list);

}  // namespace zelmar
