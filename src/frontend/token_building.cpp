// token_building.cpp - nesting, statement ends, line continuation and the
// rewrites the lexer applies while it appends tokens.
#include <string>

#include "core/error.h"
#include "core/error_places.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"
#include "frontend/lexer.h"
#include "frontend/vocabulary.h"

namespace zelmar {

// Appends tokens while looking back at the last one in lex.current, so that repeated statement
// ends collapse, neighbouring words join into one name and else followed by if becomes one
// keyword. OpenBracket and CloseBracket are a pair around lex.enclosing: one pushes the current
// list and enters the nested one, the other ends that list and returns. ContinueLine starts from
// lex.pos, so a caller has to move lex.pos past its own token first.
void AppendStatementEnd(LexState& lex) {
  Token* last = LastToken(lex.current);
  if (!last || IsSeparator(last, SeparatorCode::StatementEnd)) return;
  AppendToken(lex.current, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::StatementEnd));
}

bool OpenBracket(LexState& lex, char opening) {
  if (lex.outerDepth + static_cast<int>(lex.enclosing.size()) >= kMaxBracketDepth) {
    RaiseError("Brackets are nested too deeply: more than " + std::to_string(kMaxBracketDepth) + " levels");
    return false;
  }
  int index = FindBracket(std::string_view(&opening, 1));
  Token* token = AppendBracketToken(lex.current, static_cast<BracketIndex>(index));
  // The nested list hangs on its token at once, so that a text that stops
  // half-way leaves one tree that the caller releases whole.
  token->bracket->list = NewTokenList();
  lex.enclosing.push_back(lex.current);
  lex.current = token->bracket->list;
  return true;
}

bool CloseBracket(LexState& lex, char closing) {
  if (lex.enclosing.empty()) {
    RaiseError(std::string("Forbidden closing of no bracket: \"...") + closing + "\"");
    return false;
  }
  // A line break right before the closing bracket leaves no trace.
  Token* last = LastToken(lex.current);
  if (IsSeparator(last, SeparatorCode::StatementEnd))
    last->code = static_cast<int32_t>(SeparatorCode::ListEnd);
  else
    AppendToken(lex.current, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::ListEnd));
  lex.current = lex.enclosing.back();
  lex.enclosing.pop_back();
  Token* bracket = LastToken(lex.current);
  int index = FindBracket(std::string_view(&closing, 1));
  if (static_cast<int>(bracket->bracket->bracket) != index) {
    char opening = OpenBrackets[static_cast<int>(bracket->bracket->bracket)];
    RaiseError(std::string("A block is invalid closed: \"") + opening + "..." + closing + "\"");
    NoteErrorOpening(PlaceOf(bracket).source, PlaceOf(bracket).line, std::string_view(&opening, 1));
    return false;
  }
  return true;
}

// The first character of a joined word in upper case (Latin-1 lower letters
// 224..255 lose 32, as the joining rule has it).
static char UpperFirst(char c) {
  unsigned char u = Code(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  if (u >= 224) return static_cast<char>(u - 32);
  return c;
}

static void JoinName(LexState& lex, Token* previous, std::string_view word) {
  std::string& text = lex.buffer;
  text.assign(previous->name->view());
  text += UpperFirst(word[0]);
  text.append(word.substr(1));
  if (text == "addressOf") {
    RemoveLast(lex.current, FreeToken);
    AppendToken(lex.current, TokenKind::Control, static_cast<int32_t>(ControlCode::At));
    return;
  }
  Name* joined = lex.names.Get(text);
  ReleaseName(previous->name);
  previous->name = joined;
  MemoOf(previous) = {};  // what the old name found is nothing to the new one
}

bool AppendWord(LexState& lex, std::string_view word) {
  Token* last = LastToken(lex.current);
  int keyword = FindKeyword(word);
  if (keyword >= 0) {
    // Changes the else token in place, so the pair is one keyword token.
    if (keyword == KwIf && last && last->kind == TokenKind::Keyword && last->code == KwElse)
      last->code = KwElseIf;
    else
      AppendToken(lex.current, TokenKind::Keyword, keyword);
    return true;
  }
  if (word == "as") {
    AppendToken(lex.current, TokenKind::Control, static_cast<int32_t>(ControlCode::Dot));
    return ContinueLine(lex);
  }
  if (word == "global") {
    // "global x" gives the tokens of main\x. The name is appended directly, so it does not join a
    // name before it.
    AppendNameToken(lex.current, "main");
    AppendToken(lex.current, TokenKind::Control, static_cast<int32_t>(ControlCode::Backslash));
    return true;
  }
  if (word == "addressOf") {
    AppendToken(lex.current, TokenKind::Control, static_cast<int32_t>(ControlCode::At));
    return true;
  }
  if (last && last->kind == TokenKind::Name)
    JoinName(lex, last, word);
  else
    AppendNameToken(lex.current, lex.names.Get(word));
  return true;
}

bool FoldMinus(LexState& lex) {
  List* list = lex.current;
  Token* last = LastToken(list);
  if (!last || last->kind != TokenKind::Operator || last->code != OpMinus) return false;
  if (Item* before = list->last->prev) {
    TokenKind kind = static_cast<Token*>(before->data)->kind;
    if (kind != TokenKind::Operator && kind != TokenKind::Separator && kind != TokenKind::Keyword) return false;
  }
  RemoveLast(list, FreeToken);
  return true;
}

bool ContinueLine(LexState& lex) {
  const char* p = lex.pos;
  for (;;) {
    if (IsBlank(*p)) {
      ++p;
    } else if (*p == '\'') {
      // A line comment stops before its line end, so "a + ' note" still continues on the next
      // line.
      p = SkipComment(p);
      if (!p) return false;
      ++p;
    } else if (*p == '\r') {
      // A carriage return that ends the text ends it as a NUL would.
      lex.pos = p[1] ? p + 2 : p + 1;
      return true;
    } else {
      // Without a line end, just the blanks and comments are passed over.
      lex.pos = p;
      return true;
    }
  }
}

}  // namespace zelmar
