// printer.cpp - the source printer: token texts, the blank rule and bracket layout.
#include "frontend/printer.h"

#include <charconv>
#include <cstring>

#include "core/call.h"
#include "core/compat.h"
#include "core/context.h"
#include "core/object.h"
#include "core/special.h"
#include "core/token.h"
#include "core/value.h"
#include "frontend/vocabulary.h"

namespace zelmar {

namespace {

// Writes a token list back as source text. PrintTokens walks the list, asks BlankBefore whether a
// blank goes before each token, and appends the text for the token's kind. For a bracket,
// AppendBracket calls PrintTokens on the nested list and lays the result out on one line or as an
// indented block. Literals go through AppendLiteral, which may call a class's own _form code. The
// helpers append to the string they are given, so the output grows strictly from left to right.
constexpr const char* kControlTexts[] = {"\\", "\\\\", ".", ":", "::", "@", "..."};

void Indent(std::string& out, int level) { out.append(static_cast<std::size_t>(level) * 2, ' '); }

void AppendFixed(std::string& out, double value, int decimals) {
  char text[400];  // the largest double in fixed notation with ten decimals fits
  auto written = FixedToChars(text, text + sizeof text, value, decimals);
  // The length comes from the end pointer of the conversion; a failed conversion appends nothing.
  out.append(text, written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - text) : 0);
}

// A string between double quotes: CR LF as "#n", then double quotes as "#q".
void AppendString(std::string& out, const char* text) {
  out += '"';
  for (const char* p = text; *p; ++p) {
    // Only the pair becomes "#n", and its LF is skipped with it; a CR or LF standing alone is
    // copied as it is.
    if (p[0] == '\r' && p[1] == '\n') {
      out += "#n";
      ++p;
    } else if (*p == '"') {
      out += "#q";
    } else {
      out += *p;
    }
  }
  out += '"';
}

// Values of classes without a form of their own here (only the preprocessor
// puts them in lists): the class's own text form through _form when it gives a
// string, otherwise the class's short name in angle brackets.
void AppendOtherValue(std::string& out, Value* v) {
  Object* cls = v->cls;
  if (cls && cls->isGroup() && cls->group()->slots[SlotForm]) {
    Value* text = CallSpecial(cls, SlotForm, NewArgumentsRequest(), v, true, false);
    // A null result, a value of another class or a string without data falls through to the angle
    // brackets.
    if (text && text->cls == Classes.string && text->data) {
      out += TextOf(text);
      return;
    }
  }
  out += '<';
  // A value without a class prints as "<?>".
  out += cls ? ClassShortName(cls) : std::string("?");
  out += '>';
}

void AppendLiteral(std::string& out, Value* v) {
  Object* cls = v->cls;
  // Tested before the classes, so a value without data never reaches the typed readers below.
  if (!v->data) {
    AppendOtherValue(out, v);
  } else if (cls == Classes.integer) {
    out += std::to_string(IntOf(v));
  } else if (cls == Classes.quad) {
    out += std::to_string(QuadOf(v));
  } else if (cls == Classes.floating) {
    AppendFixed(out, FloatOf(v), 6);
  } else if (cls == Classes.doubleClass) {
    AppendFixed(out, DoubleOf(v), 10);
  } else if (cls == Classes.string) {
    AppendString(out, TextOf(v) ? TextOf(v) : "");
  } else if (cls == Classes.boolean) {
    out += BoolOf(v) ? "#true" : "#false";
  } else {
    AppendOtherValue(out, v);
  }
}

// Line breaks inside string literals have already become "#n", so a CR LF in a string does not
// force the block layout.
bool HasLineBreak(const std::string& text) { return text.find('\n') != std::string::npos; }

void AppendBracket(std::string& out, const BracketPayload* bracket, int level) {
  int index = static_cast<int>(bracket->bracket);
  // The contents are printed first, one level deeper, because only the result shows which layout
  // is needed. A block inside makes every bracket around it a block too. A missing list prints as
  // empty.
  std::string inner = bracket->list ? PrintTokens(bracket->list, level + 1) : std::string();
  if (!HasLineBreak(inner)) {
    bool curly = bracket->bracket == BracketIndex::Curly;
    out += OpenBrackets[index];
    // Curly brackets get a blank on each side, so an empty pair prints as "{  }" with two blanks,
    // while round ones give "()".
    if (curly) out += ' ';
    out += inner;
    if (curly) out += ' ';
    out += CloseBrackets[index];
    return;
  }
  out += OpenBrackets[index];
  out += "\r\n";
  // Indents only the first inner line; PrintTokens indented the later ones after each break. At
  // level 0, contents of a and b on two lines give "{", "  a", "  b", "}".
  Indent(out, level + 1);
  out += inner;
  out += "\r\n";
  Indent(out, level);
  out += CloseBrackets[index];
}

const Token* TokenOf(const Item* item) { return item ? static_cast<const Token*>(item->data) : nullptr; }

bool IsKind(const Token* token, TokenKind kind) { return token && token->kind == kind; }

// Whether one blank goes before T, given its neighbours P, PP and X.
bool BlankBefore(const Token* t, const Token* p, const Token* pp, const Token* x) {
  // Decides alone for these operators: no blank when nothing or a separator follows, whatever
  // stands before.
  if (t->kind == TokenKind::Operator && OperatorTable[t->code].rightOperand)
    return x && x->kind != TokenKind::Separator;
  if (t->kind == TokenKind::Keyword && (IsKind(p, TokenKind::Name) || IsKind(p, TokenKind::Literal))) return true;
  // After the second of two operators no blank is added, so a sign stays with its operand: "a *
  // -b", not "a * - b".
  if (IsKind(p, TokenKind::Operator) && !IsKind(pp, TokenKind::Operator)) return true;
  return IsKind(p, TokenKind::Keyword) && t->kind != TokenKind::Bracket;
}

}  // namespace

std::string PrintTokens(const List* tokens, int level) {
  std::string out;
  for (const Item* item = tokens->first; item; item = item->next) {
    const Token* t = TokenOf(item);
    if (t->kind == TokenKind::Separator) {
      auto code = static_cast<SeparatorCode>(t->code);
      // The ListEnd stands for the closing bracket, which AppendBracket writes itself.
      if (code == SeparatorCode::ListEnd) break;
      // Dropped only as the very last item, so the text does not end in a line break; a
      // StatementEnd before a ListEnd is still written.
      if (code == SeparatorCode::StatementEnd && !item->next) break;
    }
    const Token* p = TokenOf(item->prev);
    const Token* pp = item->prev ? TokenOf(item->prev->prev) : nullptr;
    if (BlankBefore(t, p, pp, TokenOf(item->next))) out += ' ';
    switch (t->kind) {
      case TokenKind::Name: out += t->name->view(); break;
      case TokenKind::Literal: AppendLiteral(out, t->literal); break;
      case TokenKind::Operator: out += OperatorTable[t->code].text; break;
      // The code indexes the table directly, so kControlTexts must keep the order of ControlCode.
      case TokenKind::Control: out += kControlTexts[t->code]; break;
      case TokenKind::Separator:
        if (t->code == static_cast<int32_t>(SeparatorCode::Comma)) {
          out += ", ";
        } else {
          out += "\r\n";
          // Only lines after a break are indented here; the caller places the first one.
          Indent(out, level);
        }
        break;
      case TokenKind::Bracket: AppendBracket(out, t->bracket, level); break;
      case TokenKind::Keyword: out += KeywordTable[t->code]; break;
    }
  }
  return out;
}

}  // namespace zelmar
