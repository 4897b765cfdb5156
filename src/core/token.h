// token.h - the token record, the element of every token list (block).
#pragma once
#include <cstdint>
#include <string_view>

#include "core/list.h"
#include "core/name.h"
#include "core/source_names.h"

namespace zelmar {

struct Value;
struct Object;
struct GroupPayload;
struct Plan;

enum class TokenKind : int32_t {
  Name = 0,
  Literal = 1,
  Operator = 2,
  Control = 3,
  Separator = 4,
  Bracket = 5,
  Keyword = 6
};

enum class ControlCode : int32_t {
  Backslash = 0,
  DoubleBackslash = 1,
  Dot = 2,
  Colon = 3,
  DoubleColon = 4,
  At = 5,
  Ellipsis = 6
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

// Where a token was read: its source and line (1 is the first; 0 when the
// token did not come from a line of text, as in a token file).
struct TokenPlace {
  SourceId source;
  uint32_t line;
};

// What a name token found the last time it was looked up in a group
// (eval/name_memo.h): the group's payload, the payload's stamp at that time
// and the child found. Only compared with the group looked in now, never
// read through, so a memo of a group freed since is harmless.
struct NameMemo {
  const GroupPayload* group;
  uint64_t stamp;
  Object* found;
};

// Every token of a token list is allocated with its place right behind the
// record, so that whatever moves or copies tokens between lists (blocks,
// function bodies, included files spliced in) carries their lines with them
// at no cost, and the Token itself stays as it is. A name token's memo
// and the plan of a statement or condition that begins at the token follow
// (core/plan.h); a copy starts with neither (the record comes zero-filled).
struct PlacedToken {
  Token token;
  TokenPlace place;
  NameMemo memo;
  Plan* plan;
};
inline TokenPlace& PlaceOf(Token* token) { return reinterpret_cast<PlacedToken*>(token)->place; }
inline TokenPlace PlaceOf(const Token* token) { return reinterpret_cast<const PlacedToken*>(token)->place; }

inline NameMemo& MemoOf(Token* token) { return reinterpret_cast<PlacedToken*>(token)->memo; }
inline Plan*& PlanOf(Token* token) { return reinterpret_cast<PlacedToken*>(token)->plan; }

// The place new tokens are stamped with: the lexer keeps it on the line it
// reads, the token-file reader on its file; elsewhere it is {0, 0}.
extern TokenPlace TokenPlaceNow;

// Sets TokenPlaceNow for as long as it lives, then puts the outer place back:
// a text lexed while another is (an include, the preprocessor's evaluations)
// leaves the outer one's place as it found it.
class TokenPlaceScope {
 public:
  explicit TokenPlaceScope(TokenPlace place) : outer_(TokenPlaceNow) { TokenPlaceNow = place; }
  ~TokenPlaceScope() { TokenPlaceNow = outer_; }
  TokenPlaceScope(const TokenPlaceScope&) = delete;
  TokenPlaceScope& operator=(const TokenPlaceScope&) = delete;

 private:
  TokenPlace outer_;
};

// The deepest bracket nesting a token list may have. The lexer and the
// token-file reader refuse deeper trees, so that the recursive walks over a
// tree (release, copy, printing, evaluation) stay far from the stack's end.
constexpr int kMaxBracketDepth = 256;

// A new empty token list.
List* NewTokenList();

// The list's last token, or null when it is empty.
inline Token* LastToken(const List* list) { return list->last ? static_cast<Token*>(list->last->data) : nullptr; }
inline bool IsSeparator(const Token* token, SeparatorCode code) {
  return token && token->kind == TokenKind::Separator && token->code == static_cast<int32_t>(code);
}

// Appending to a token list. Each gives the new token.
// A token whose whole payload is its code (operator, control, separator, keyword).
Token* AppendToken(List* list, TokenKind kind, int32_t code);
// A Name token holding the interned record of `text`.
Token* AppendNameToken(List* list, std::string_view text);
// A Name token that takes over one reference to `name`.
Token* AppendNameToken(List* list, Name* name);
// A Literal token that takes over `value` and marks it ScopeLiteral.
Token* AppendLiteralToken(List* list, Value* value);
// A Bracket token with its payload; the nested list is left empty (null).
Token* AppendBracketToken(List* list, BracketIndex bracket);
// Releases one token's payload and record (the list's release routine).
int FreeToken(void* token);
// Releases every token of a list and the list.
void FreeTokenList(List* list);
// A deep copy of a token into a fresh record (the list's copy routine).
int CopyToken(const void* source, void* record);
// A deep copy of a whole token list.
List* CopyTokenList(const List* list);

}  // namespace zelmar
