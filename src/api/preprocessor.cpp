// preprocessor.cpp - the forms after "#": symbols, evaluation, execution and directives.
//
// The preprocessor runs while a text is being lexed, on the lexer's current
// list and position. Conditions, evaluations and symbol lookups run in the
// group pre, where symbols are also defined, so they persist from one text to
// the next. It runs code, so it lives above the evaluator; the lexer reaches
// it through the handler installed at start-up.
//
// Each form leaves `lex.pos` on the next character for the lexer to read.
#include "api/preprocessor.h"

#include <cstdio>
#include <string>

#include "api/execute.h"
#include "core/call.h"
#include "core/console_services.h"
#include "core/context.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/nesting.h"
#include "core/object.h"
#include "core/sandbox.h"
#include "core/token.h"
#include "core/value.h"
#include "eval/controls.h"
#include "eval/definitions.h"
#include "eval/evaluator.h"
#include "eval/paths.h"
#include "frontend/lex_state.h"
#include "frontend/lexer.h"
#include "frontend/preprocessor_scan.h"
#include "frontend/source_file.h"
#include "frontend/vocabulary.h"
#include "platform/clock.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

// Included files and macro texts are lexed from inside the lexer; a file that
// includes itself, or a macro whose text names it again, would recurse until
// the stack ends. This many levels are allowed.
constexpr int kMaxNesting = 64;
int nesting = 0;

// The brackets open around the lexer's current list.
int Depth(const LexState& lex) { return lex.outerDepth + static_cast<int>(lex.enclosing.size()); }

// Lexes `text` into the lexer's current list, where the form stands: a
// macro's text on the form's line, an included file with its own lines.
bool LexInPlace(LexState& lex, const char* text, TokenPlace start, bool countsLines) {
  Nesting level(nesting);
  return TokenizeAt(text, lex.current, Depth(lex), start, countsLines) && !ErrorPending;
}

bool NestedTooDeeply(const char* what, const std::string& name) {
  if (nesting < kMaxNesting) return false;
  RaiseError(std::string(what) + " are nested too deeply: more than " + std::to_string(kMaxNesting) + " levels: \"" +
             name + "\"");
  return true;
}

// Releases the temporaries a form made on the running context's chain.
class TemporaryScope {
 public:
  TemporaryScope() : mark_(Current->temporaries) {}
  ~TemporaryScope() {
    if (!watch_.Unwinding()) ReleaseTemporariesTo(mark_);
  }
  TemporaryScope(const TemporaryScope&) = delete;
  TemporaryScope& operator=(const TemporaryScope&) = delete;

 private:
  Value* mark_;
  UnwindWatch watch_;
};

// A copy of v appended as a Literal token: the token owns it.
bool AppendCopy(LexState& lex, Value* v) {
  Value* copy = v ? DuplicateValue(v) : CreateClassValue(Classes.variant, nullptr);
  if (ErrorPending || !copy) return false;
  AppendLiteralToken(lex.current, copy);
  return true;
}

// Where lexing goes on after an evaluation or execution read up to `stop`:
// past the closing bracket, or past a "," or ";" that ended the text early
// (what follows is lexed as ordinary text). A bracket never closed is an error.
bool ResumeAfter(LexState& lex, const char* stop) {
  if (*stop == '\0' || *stop == '\x01' || *stop == '\r') {
    RaiseError("1 bracket is not closed");
    return false;
  }
  lex.pos = stop + 1;
  return true;
}

// "#(" expression ")": its value inserted as a Literal.
bool Evaluation(LexState& lex) {
  StatementText piece;
  if (!ReadStatementText(lex.pos + 2, 0, piece)) return false;
  std::string text(piece.begin, piece.end);
  TemporaryScope scope;
  Value* r = Execute(text.c_str(), Root.pre, false);
  if (ErrorPending || !AppendCopy(lex, r)) return false;
  return ResumeAfter(lex, piece.stop);
}

// "#{" statement "}": run, nothing inserted.
bool Execution(LexState& lex) {
  StatementText piece;
  if (!ReadStatementText(lex.pos + 2, 0, piece)) return false;
  std::string text(piece.begin, piece.end);
  TemporaryScope scope;
  ExecuteCommands(text.c_str(), Root.pre, false);
  if (ErrorPending) return false;
  return ResumeAfter(lex, piece.stop);
}

// A function of pre used as a symbol: called with the directive arguments as
// strings (or, without a bracketed list, with the running context's
// arguments), its string result lexed where the symbol stands.
bool ExpandMacro(LexState& lex, Object* function, const char* end) {
  DirectiveArguments arguments;
  if (!ReadDirectiveArguments(end, arguments)) return false;
  std::string text;
  {
    TemporaryScope scope;
    List* queue = kShareArguments;
    if (arguments.bracketed) {
      queue = NewList(sizeof(Value));
      for (const std::string& a : arguments.texts) AppendItem(queue, PushSValue(a));
    }
    Value* r = Call(function, queue, nullptr, true);
    if (ErrorPending) return false;
    if (r->cls != Classes.string) {
      RaiseError("Result of a macro is not a string: \"" + ObjectPathText(function) + "\"");
      return false;
    }
    text = r->data ? TextOf(r) : "";
  }
  if (NestedTooDeeply("Macros", ObjectPathText(function))) return false;
  if (!LexInPlace(lex, text.c_str(), TokenPlaceNow, false)) return false;
  // Lexing the text ended it with a statement end, which the text does not
  // mean: the symbol stands inside a statement.
  if (IsSeparator(LastToken(lex.current), SeparatorCode::StatementEnd)) RemoveLast(lex.current, FreeToken);
  lex.pos = arguments.next;
  return true;
}

// A symbol not found is being defined: its text and the rest of the statement
// ("#debug = 1") define the object in pre.
bool DefineSymbol(LexState& lex, const std::string& name, const char* end) {
  StatementText rest;
  if (!ReadStatementText(end, 0, rest)) return false;
  std::string definition = name + std::string(rest.begin, rest.end);
  {
    TemporaryScope scope;
    ResolvePathText(definition.c_str(), Root.pre, DefineMissing, nullptr, false);
  }
  if (ErrorPending) return false;
  lex.pos = rest.end;
  return true;
}

bool Symbol(LexState& lex, const char* start, const char* end) {
  std::string name(start, end);
  Object* o;
  {
    TemporaryScope scope;
    o = ResolvePathText(name.c_str(), Root.pre, 0, nullptr, false);
  }
  if (ErrorPending) return false;
  if (!o) return DefineSymbol(lex, name, end);
  if (o->isFunction()) return ExpandMacro(lex, o, end);
  if (o->isGroup()) {
    RaiseError("Groups are not allowed as symbol: \"" + ObjectPathText(o) + "\"");
    return false;
  }
  if (!AppendCopy(lex, o->variable()->value)) return false;
  lex.pos = end;
  return true;
}

// --- directives ---

// Runs the conditions of a lexed if construct in pre and finds the chosen
// block: the token after the condition that held, or after else. Gives false
// when no branch was chosen or an error is pending.
bool ChooseBranch(List* tokens, const Token** chosen) {
  Context context;
  EnterContext(&context, tokens, kShareArguments, Root.pre, nullptr, false, false);
  bool taken = false;
  int holds = Condition();
  if (holds > 0) {
    taken = true;
  } else if (holds == 0) {
    ReadToken();  // the first branch's block
    for (;;) {
      Token* t = ReadToken();
      if (t && t->kind == TokenKind::Keyword && t->code == KwElseIf) {
        holds = Condition();
        if (holds < 0) break;
        if (holds > 0) {
          taken = true;
          break;
        }
        ReadToken();
      } else {
        taken = t && t->kind == TokenKind::Keyword && t->code == KwElse;
        break;
      }
    }
  }
  *chosen = taken ? PeekToken() : nullptr;
  LeaveContext();
  return taken && !ErrorPending;
}

// "#if (c) {a} elseIf (d) {b} else {e}", all in one statement: the chosen
// block's tokens are inserted.
bool IfDirective(LexState& lex, const char* end) {
  StatementText piece;
  if (!ReadStatementText(end, 0, piece)) return false;
  std::string text(piece.begin, piece.end);
  List* tokens = NewTokenList();
  if (TokenizeAt(text.c_str(), tokens, Depth(lex), TokenPlaceNow, true) && !ErrorPending) {
    TemporaryScope scope;
    const Token* chosen = nullptr;
    if (ChooseBranch(tokens, &chosen)) {
      if (!chosen || chosen->kind != TokenKind::Bracket) {
        RaiseError("A block is missing in a preprozessor if-controll.");
      } else if (CopyList(chosen->bracket->list, lex.current, lex.current->last, CopyToken)) {
        RemoveLast(lex.current, FreeToken);  // the block's ListEnd
      }
    }
  }
  FreeTokenList(tokens);
  lex.pos = piece.end;
  return !ErrorPending;
}

// "#include(a, b)": each argument, evaluated in the running group, names a
// file whose tokens stand where the directive stands.
bool IncludeDirective(LexState& lex, const DirectiveArguments& arguments) {
  for (const std::string& a : arguments.texts) {
    std::string name = ExecuteS(a.c_str(), nullptr, false);
    if (ErrorPending || RefusedInSandbox(SandboxIncludes, "including the file \"" + name + "\"")) return false;
    // Confined, an include reads files only: a pipe or a device (the
    // process's own standard input among them) could block the lexer for ever.
    if (SandboxFlags() != 0 && IsPipeOrDevice(name.c_str())) {
      RaiseError("Refused in the sandbox: including \"" + name + "\", which is a pipe or a device");
      return false;
    }
    std::string source;
    if (!ReadScriptFile(name.c_str(), source)) return false;
    if (NestedTooDeeply("Included files", name)) return false;
    if (!LexInPlace(lex, source.c_str(), {InternSource(name), 1}, true)) {
      RaiseError("in source file: \"" + name + "\"");
      NoteErrorInclude(name);
      return false;
    }
  }
  return true;
}

// "#output(a, b)": each argument's text, evaluated in pre, as an output line.
// An error ends the directive, not the lexer.
void OutputDirective(const DirectiveArguments& arguments) {
  for (const std::string& a : arguments.texts) {
    std::string text = ExecuteS(a.c_str(), Root.pre, false);
    if (ErrorPending) return;
    Services().line(LineKind::Output, text, 0);
  }
}

// "#delete(a, b)": removes the named objects from pre. An error ends the
// directive, not the lexer.
void DeleteDirective(const DirectiveArguments& arguments) {
  for (const std::string& a : arguments.texts) {
    Object* o;
    {
      TemporaryScope scope;
      o = ResolvePathText(a.c_str(), Root.pre, 0, nullptr, true);
    }
    if (!o || !DeleteObject(o, Root.pre)) return;
  }
}

std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// "#date" as day.month.year; "#time" as seconds:minutes:hours.
std::string DateText() {
  LocalTime now = NowLocal();
  char year[16];
  std::snprintf(year, sizeof year, "%04d", now.year);
  return TwoDigits(now.day) + "." + TwoDigits(now.month) + "." + year;
}
std::string TimeText() {
  LocalTime now = NowLocal();
  return TwoDigits(now.second) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.hour);
}

enum class Directive { None, Delete, If, Include, Date, Time, Output };

Directive DirectiveOf(std::string_view word) {
  struct Entry {
    std::string_view word;
    Directive directive;
  };
  static constexpr Entry kWords[] = {
      {"delete", Directive::Delete},   {"del", Directive::Delete},    {"if", Directive::If},
      {"include", Directive::Include}, {"inc", Directive::Include},   {"date", Directive::Date},
      {"time", Directive::Time},       {"output", Directive::Output}, {"out", Directive::Output}};
  for (const Entry& e : kWords)
    if (e.word == word) return e.directive;
  return Directive::None;
}

// A directive with a bracketed argument list: without one, or with an empty
// one, it does nothing.
bool ListDirective(LexState& lex, Directive d, const char* end) {
  DirectiveArguments arguments;
  if (!ReadDirectiveArguments(end, arguments)) return false;
  lex.pos = arguments.next;
  switch (d) {
    case Directive::Include: return IncludeDirective(lex, arguments);
    case Directive::Output: OutputDirective(arguments); return true;
    default: DeleteDirective(arguments); return true;
  }
}

bool WordForm(LexState& lex) {
  const char* start = lex.pos + 1;
  const char* end = ScanDirectiveName(start);
  if (!end) return false;
  Directive d = DirectiveOf(std::string_view(start, static_cast<std::size_t>(end - start)));
  switch (d) {
    case Directive::None: return Symbol(lex, start, end);
    case Directive::If: return IfDirective(lex, end);
    case Directive::Date:
    case Directive::Time:
      AppendLiteralToken(lex.current, CreateSValue(d == Directive::Date ? DateText() : TimeText()));
      lex.pos = end;
      return true;
    default: return ListDirective(lex, d, end);
  }
}

bool Preprocessor(LexState& lex) {
  if (NestingTooDeep()) return false;
  switch (lex.pos[1]) {
    case '(': return Evaluation(lex);
    case '{': return Execution(lex);
    default: return WordForm(lex);
  }
}

}  // namespace

void InstallPreprocessor() { SetPreprocessor(Preprocessor); }

}  // namespace zelmar
