// execute.cpp - Execute, ExecuteCommands, the typed forms and ExecuteFile.
#include "api/execute.h"

#include <cstring>
#include <optional>

#include "core/call_depth.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/run_limits.h"
#include "core/special.h"
#include "core/token.h"
#include "eval/evaluator.h"
#include "eval/paths.h"
#include "frontend/lexer.h"
#include "frontend/source_file.h"
#include "frontend/token_file.h"

namespace zelmar {

namespace {

// The source the texts run next are named by (0: "<text>").
SourceId textSource = 0;

// Where the tokens of a text start: inside a text being lexed (the
// preprocessor's evaluations) every token stands where the form stands;
// elsewhere on the first line of `source`, or of the texts' source.
void LexText(const char* text, List* list, SourceId source) {
  if (!source && Lexing()) {
    TokenizeAt(text, list, 0, TokenPlaceNow, false);
    return;
  }
  if (!source) source = textSource ? textSource : InternSource(kTextSourceName);
  Tokenize(text, list, source);
}

// Lexes a text into a new list; null (the list released) on a lexing error.
// A run started while an error is pending fails before lexing and leaves the
// pending message as it is.
List* Lex(const char* text, SourceId source = 0) {
  if (ErrorPending) return nullptr;
  // A run starts with the reserve in hand, when memory allows (a shortage
  // before spent it).
  ReadyForShortage();
  List* list = NewTokenList();
  // The preprocessor may run code while the text is lexed. A list that memory
  // ran out in the middle of is left as it is: what was run may hold it.
  auto lex = [&] {
    LexText(text ? text : "", list, source);
    return true;
  };
  if (!SurviveShortage(lex, false)) return nullptr;
  if (ErrorPending) {
    RaiseError("");
    FreeTokenList(list);
    return nullptr;
  }
  return list;
}

// Runs a lexed list in a context of its own; `run` is Evaluate(0) or ExecuteRest.
template <class Run, class Finish>
auto RunList(List* list, Object* group, bool shareTemporaries, Run run, Finish finish) {
  using Result = decltype(finish(nullptr));
  bool finished = false;
  auto whole = [&] {
    // A text run from inside a run (a routine, the preprocessor) nests a
    // call; the outermost run is none.
    OpenCall open(Current != &RootContext);
    Context context;
    EnterContext(&context, list, kShareArguments, group, nullptr, shareTemporaries, false);
    Result r = finish(CallsTooDeep() ? nullptr : run());
    LeaveContext();
    finished = true;
    return r;
  };
  Result result = SurviveShortage(whole, Result{});
  // A run that memory ran out in leaves its list: its abandoned values may read it.
  if (finished) FreeTokenList(list);
  return result;
}

Value* RunForValue(const char* text, Object* group, bool shareTemporaries, bool wholeText) {
  RunScope run;
  List* list = Lex(text);
  if (!list) return nullptr;
  Value* r = PushVariantValue();
  return RunList(
      list, group, shareTemporaries, [wholeText] { return wholeText ? ExecuteRest() : Evaluate(0); },
      [&](Value* v) {
        if (ErrorPending || !v) return r;
        if (shareTemporaries && !(v->scope & ScopeLiteral)) return v;
        // A value whose class cannot copy it leaves the result empty.
        if (v->cls->group()->slots[SlotSet]) SetValue(r, v);
        return r;
      });
}

template <class T, class Convert>
T RunTyped(const char* text, Object* group, bool shareTemporaries, T zero, Convert convert) {
  RunScope run;
  List* list = Lex(text);
  if (!list) return zero;
  return RunList(
      list, group, shareTemporaries, [] { return Evaluate(0); },
      [&](Value* v) {
        if (ErrorPending || !v) return zero;
        T result = convert(v);
        return ErrorPending ? zero : result;
      });
}

void FileNotFound(const char* path) { RaiseError(std::string("File not found: \"") + path + "\""); }

}  // namespace

Value* Execute(const char* text, Object* group, bool share) { return RunForValue(text, group, share, false); }

Value* ExecuteCommands(const char* text, Object* group, bool share) { return RunForValue(text, group, share, true); }

int32_t ExecuteI(const char* text, Object* group, bool share) {
  return RunTyped<int32_t>(text, group, share, 0, ValueI);
}
int64_t ExecuteQ(const char* text, Object* group, bool share) {
  return RunTyped<int64_t>(text, group, share, 0, ValueQ);
}
float ExecuteF(const char* text, Object* group, bool share) {
  return RunTyped<float>(text, group, share, 0.0f, ValueF);
}
double ExecuteD(const char* text, Object* group, bool share) {
  return RunTyped<double>(text, group, share, 0.0, ValueD);
}
std::string ExecuteS(const char* text, Object* group, bool share) {
  return RunTyped<std::string>(text, group, share, std::string(), ValueS);
}

bool IsTokenFilePath(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  const char* dot = std::strrchr(name, '.');
  return dot && std::strcmp(dot + 1, "zrt") == 0;
}

int32_t ExecuteFile(const char* path) {
  if (ErrorPending) return 0;
  List* list = nullptr;
  // The budgets start when the file is read: its lexing and run are the run.
  std::optional<RunScope> run;
  if (IsTokenFilePath(path)) {
    list = NewTokenList();
    bool opened = ReadTokenFile(path, list);
    if (!opened || ErrorPending) {
      if (!opened) FileNotFound(path);
      FreeTokenList(list);
      return 0;
    }
  } else {
    std::string source;
    if (!ReadScriptFile(path, source)) return 0;
    run.emplace();
    list = Lex(source.c_str(), InternSource(path));
    if (!list) return 0;
  }
  if (!run) run.emplace();
  RunList(
      list, nullptr, false, [] { return ExecuteRest(); }, [](Value*) { return 0; });
  return 1;
}

TextSource::TextSource(std::string_view name) : outer_(textSource) { textSource = InternSource(name); }
TextSource::~TextSource() { textSource = outer_; }

Object* ResolvePathText(const char* text, Object* group, int mode, Value** thisOut, bool raise) {
  List* list = Lex(text);
  if (!list) return nullptr;
  // Temporaries are shared so that a this value handed out outlives the list.
  return RunList(
      list, nullptr, true, [] { return static_cast<Value*>(nullptr); },
      [&](Value*) {
        return ResolvePath(group ? group : Current->group, mode, nullptr, nullptr, thisOut, raise, nullptr);
      });
}

}  // namespace zelmar
