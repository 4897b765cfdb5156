// token.cpp - releasing and copying tokens and token lists.
#include "core/token.h"

#include "core/plan.h"
#include "core/value.h"
#include "platform/heap.h"

namespace zelmar {

// Builds, frees and deep-copies token lists. The typed appends go through AppendToken, which
// stamps the new record with TokenPlaceNow, and then set the payload the token owns. FreeToken and
// CopyToken are the routines handed to the list code, and both recurse through a bracket's nested
// list.
TokenPlace TokenPlaceNow{0, 0};
Plan kNoPlan{};

// Items are sized for PlacedToken, since PlaceOf, MemoOf and PlanOf read past the Token itself.
List* NewTokenList() { return NewList(sizeof(PlacedToken)); }

Token* AppendToken(List* list, TokenKind kind, int32_t code) {
  auto* token = static_cast<Token*>(AppendItem(list, nullptr)->data);
  PlaceOf(token) = TokenPlaceNow;
  token->kind = kind;
  token->code = code;
  return token;
}

Token* AppendNameToken(List* list, std::string_view text) { return AppendNameToken(list, InternName(text)); }

Token* AppendNameToken(List* list, Name* name) {
  Token* token = AppendToken(list, TokenKind::Name, 0);
  token->name = name;
  return token;
}

Token* AppendLiteralToken(List* list, Value* value) {
  Token* token = AppendToken(list, TokenKind::Literal, 0);
  value->scope |= ScopeLiteral;
  token->literal = value;
  return token;
}

Token* AppendBracketToken(List* list, BracketIndex bracket) {
  Token* token = AppendToken(list, TokenKind::Bracket, static_cast<int32_t>(bracket));
  token->bracket = NewRecord<BracketPayload>();
  token->bracket->bracket = bracket;
  return token;
}

int FreeToken(void* data) {
  auto* token = static_cast<Token*>(data);
  switch (token->kind) {
    case TokenKind::Name: ReleaseName(token->name); break;
    case TokenKind::Literal: FreeValue(token->literal); break;
    case TokenKind::Bracket:
      if (token->bracket) {
        // Null when the bracket was appended and its nested list never set.
        if (token->bracket->list) FreeTokenList(token->bracket->list);
        FreeRecord(token->bracket);
      }
      break;
    default: break;
  }
  // The shared kNoPlan has 0 bytes and must not be freed; a real plan is its token's own heap
  // block.
  if (Plan* plan = PlanOf(token); plan && plan->bytes) HeapFree(plan, plan->bytes);
  FreeRecord(reinterpret_cast<PlacedToken*>(token));
  return 1;
}

void FreeTokenList(List* list) { FreeList(list, FreeToken); }

int CopyToken(const void* source, void* record) {
  const auto* from = static_cast<const Token*>(source);
  auto* to = static_cast<Token*>(record);
  to->kind = from->kind;
  to->code = from->code;
  // The copy keeps the place its original was read at, not TokenPlaceNow.
  PlaceOf(to) = PlaceOf(from);
  switch (from->kind) {
    case TokenKind::Name: to->name = RetainName(from->name); break;
    case TokenKind::Literal:
      to->literal = DuplicateValue(from->literal);
      // DuplicateValue gives null when an error is pending; 0 reports the failed copy.
      if (!to->literal) return 0;
      // A number copied directly comes back with ScopeBuiltin alone, so the literal mark is set
      // again.
      to->literal->scope |= ScopeLiteral;
      break;
    case TokenKind::Bracket:
      // Each copy gets its own payload and nested list, because FreeToken releases both with the
      // token.
      to->bracket = NewRecord<BracketPayload>();
      to->bracket->bracket = from->bracket->bracket;
      if (from->bracket->list) to->bracket->list = CopyTokenList(from->bracket->list);
      break;
    default: break;
  }
  return 1;
}

List* CopyTokenList(const List* list) {
  List* copy = NewTokenList();
  CopyList(list, copy, nullptr, CopyToken);
  return copy;
}

}  // namespace zelmar
