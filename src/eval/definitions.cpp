// definitions.cpp - Define and its forms, function bodies, arrays, classes,
// conversion, and the keywords define, defined? and delete.
#include "eval/definitions.h"

#include <string>

#include "core/call.h"
#include "core/conversions.h"
#include "core/dimensions.h"
#include "core/error.h"
#include "core/special.h"
#include "core/token.h"
#include "eval/calls.h"
#include "eval/evaluator.h"
#include "eval/paths.h"
#include "frontend/vocabulary.h"

namespace zelmar {

namespace {

std::string Brackets(BracketIndex b) {
  int i = static_cast<int>(b);
  return std::string(1, OpenBrackets[i]) + "..." + CloseBrackets[i];
}

// Built from the group and the bare name, so that a message can show the path of an object that
// has not been created yet.
std::string DefinitionPath(Object* group, std::string_view name) {
  return ObjectPathText(group) + "\\" + std::string(name);
}

// An object a definition works on while it runs code (the group it defines
// in, the variable it makes): the code may delete it, which its generation
// tells. Lost() raises the error for a lost one.
struct Watched {
  Object* object;
  uint32_t generation;
  explicit Watched(Object* o) : object(o), generation(o ? o->generation : 0) {}
  bool Alive() const { return object && object->generation == generation; }
  bool Lost(std::string_view name) const {
    if (Alive()) return false;
    RaiseDefinitionLost(name);
    return true;
  }
};

// AppendItem with null gives an item whose data is a token still to be filled, and CopyToken fills
// it. A function body thus holds tokens of its own beside those of the source list.
void AppendCopy(List* list, const Token* t) { CopyToken(t, AppendItem(list, nullptr)->data); }

void AppendSeparator(List* list, SeparatorCode code) {
  auto* t = static_cast<Token*>(AppendItem(list, nullptr)->data);
  t->kind = TokenKind::Separator;
  t->code = static_cast<int32_t>(code);
}

// Gives null after freeing f, with the error pending.
Object* FailFunction(Object* f, const std::string& message) {
  // Callers build the message from f's path before the call, so f must not be freed until it is
  // complete, as it is here.
  RaiseError(message);
  FreeObject(f);
  return nullptr;
}

Object* DefineFunctionBody(Object* f, List* parameters) {
  FunctionPayload* fn = f->function();
  fn->body = NewTokenList();
  if (parameters->count > 1) {
    auto* pop = static_cast<Token*>(AppendItem(fn->body, nullptr)->data);
    pop->kind = TokenKind::Keyword;
    pop->code = KwPop;
    PlaceOf(pop) = PlaceOf(static_cast<Token*>(parameters->first->data));
    for (Item* i = parameters->first; i; i = i->next) AppendCopy(fn->body, static_cast<Token*>(i->data));
    auto* last = static_cast<Token*>(fn->body->last->data);
    last->code = static_cast<int32_t>(SeparatorCode::StatementEnd);
  }
  Token* t = ReadToken();
  if (IsControl(t, ControlCode::Dot)) {
    SetResultClass(fn, ReadClass());
    if (ErrorPending) return FailFunction(f, "For the result class of a function: \"" + ObjectPathText(f) + "\"");
    t = ReadToken();
  }
  if (IsBracket(t, BracketIndex::Curly)) {
    for (Item* i = t->bracket->list->first; i; i = i->next) AppendCopy(fn->body, static_cast<Token*>(i->data));
    return f;
  }
  if (t && t->kind == TokenKind::Bracket)
    return FailFunction(f, "Invalid brackets used for a function: \"" + Brackets(t->bracket->bracket) +
                               "\", function = \"" + ObjectPathText(f) + "\"");
  if (!t || t->kind == TokenKind::Separator)
    return FailFunction(f, "Function invalid defined: \"" + ObjectPathText(f) + "\"");
  // A one-line body runs to the end of the statement; commas belong to it.
  for (; t; t = ReadToken()) {
    if (IsSeparator(t, SeparatorCode::StatementEnd) || IsSeparator(t, SeparatorCode::ListEnd)) {
      StepBack();
      break;
    }
    AppendCopy(fn->body, t);
  }
  AppendSeparator(fn->body, SeparatorCode::ListEnd);
  return f;
}

// Fills `list` with the dimensions from `dimension` on: queues of queues, and
// values of the class at the last level, each given _def with the arguments.
void FillDimensions(List* list, Item* dimension, Object* cls, List* arguments) {
  // IntOf reads the integer directly, without conversion, so the dimensions must already be
  // integers; DefineArray sees to that. Zero or a negative number leaves the list empty. With
  // dimensions 2, 3 the first level appends two queues and the recursion puts three elements into
  // each.
  int32_t n = IntOf(static_cast<Value*>(dimension->data));
  for (int32_t i = 0; i < n && !ErrorPending; ++i) {
    if (dimension->next) {
      Value* q = CreateQueueValue(nullptr, 0);
      // Appended before it is filled, so that a queue left half filled by an error already belongs
      // to the array and goes when the array is freed.
      AppendItem(list, q);
      FillDimensions(static_cast<List*>(q->data), dimension->next, cls, arguments);
    } else {
      Value* element = CreateClassValue(cls, nullptr);
      AppendItem(list, element);
      if (arguments && !ErrorPending) {
        // Each element's _def gets a list of its own, which is handed to the call and not freed
        // here. The original stays whole for the next element, and DefineArray frees it at the
        // end.
        List* copy = NewList(sizeof(Value));
        CopyList(arguments, copy, nullptr, nullptr);
        CallSpecial(cls, SlotDef, copy, element, false, true);
      }
    }
  }
}

// The queue is held, its list busy, while it fills: the class arguments
// and the items' _new and _def run code that may delete the variable, and
// the items made so far stay whole meanwhile. False when the definition
// failed; the variable is then still there only when `made` says so.
bool DefineArray(Object* variable, List* bracket) {
  Watched made(variable);
  List* dims = ReadArguments(bracket);
  if (!dims) return false;
  if (made.Lost(variable->nameText())) {
    FreeList(dims, nullptr);
    return false;
  }
  Value* q = CreateQueueValue(nullptr, 0);
  variable->variable()->value = q;
  q->owner = variable;
  if (dims->count == 0) {
    FreeList(dims, nullptr);
    return true;
  }
  PinValue(q);
  List* items = static_cast<List*>(q->data);
  ++items->busy;
  Object* cls = Classes.variant;
  List* arguments = nullptr;
  Token* t = ReadToken();
  if (IsControl(t, ControlCode::Dot)) {
    cls = ReadClass();
    if (!ErrorPending && !cls) cls = Classes.variant;
    if (!ErrorPending) {
      Token* p = ReadToken();
      if (IsBracket(p, BracketIndex::Paren))
        arguments = ReadArguments(p->bracket->list);
      else if (p)
        StepBack();
    }
  } else if (t) {
    StepBack();
  }
  if (!ErrorPending) {
    for (Item* i = dims->first; i && !ErrorPending; i = i->next) {
      auto* d = static_cast<Value*>(i->data);
      if (d->cls != Classes.integer) i->data = PushIValue(ValueI(d));
    }
    if (!ErrorPending && !DimensionsTooLarge(dims->first)) FillDimensions(items, dims->first, cls, arguments);
  }
  FreeList(dims, nullptr);
  if (arguments) FreeList(arguments, nullptr);
  EndListWalk(items);
  LetGoOfPin(q);
  return !ErrorPending && !made.Lost(variable->nameText());
}

Object* DefineTyped(std::string_view name, Object* g) {
  Object* cls = ReadClass();
  if (ErrorPending) {
    RaiseError("In a definition: \"" + DefinitionPath(g, name) + "\"");
    return nullptr;
  }
  if (!cls) {
    RaiseError("Class is not given for a definition: \"" + DefinitionPath(g, name) + "\"");
    return nullptr;
  }
  Watched group(g);
  Value* w = CreateClassValue(cls, nullptr);
  if (group.Lost(name)) {
    FreeValue(w);
    return nullptr;
  }
  Object* variable = CreateVariable(name, w, g);
  if (ErrorPending) return nullptr;
  Watched made(variable);
  Token* t = ReadToken();
  if (IsBracket(t, BracketIndex::Paren)) {
    List* arguments = ReadArguments(t->bracket->list);
    if (!arguments) return nullptr;
    if (made.Lost(name)) {
      FreeList(arguments, nullptr);
      return nullptr;
    }
    CallSpecial(w->cls, SlotDef, arguments, w, false, true);
    if (ErrorPending || made.Lost(name)) return nullptr;
    t = ReadToken();
  }
  if (MemoryOf(w) && IsBracket(t, BracketIndex::Curly)) {
    Context context;
    EnterContext(&context, t->bracket->list, kShareArguments, MemoryOf(w), nullptr, false, false);
    ExecuteBlock();
    LeaveContext();
    if (ErrorPending || made.Lost(name)) return nullptr;
    t = ReadToken();
  }
  if (t && t->kind == TokenKind::Operator && t->code == OpAssign) {
    Value* r = Evaluate(-1);
    if (!r || made.Lost(name)) return nullptr;
    SetValue(w, r);
    if (ErrorPending) return nullptr;
  } else if (t) {
    StepBack();
  }
  return variable;
}

// `interned`, when given, is the name's record: the variable takes it, and
// no text is looked up.
Object* DefineByOperator(std::string_view name, Object* g, int32_t op, const Name* interned) {
  switch (op) {
    case OpAssign: {
      Watched group(g);
      Value* r = Evaluate(-1);
      if (group.Lost(name)) return nullptr;  // before the message, which names the group
      if (!r || ErrorPending) {
        RaiseError("In a definition: \"" + DefinitionPath(g, name) + "\"");
        return nullptr;
      }
      if (interned) return CreateVariantVariable(RetainName(const_cast<Name*>(interned)), r, g);
      return CreateVariantVariable(name, r, g);
    }
    case OpArrow: {
      Object* target =
          ResolvePath(Current->group, DefineMissing | SearchOutward, nullptr, nullptr, nullptr, true, nullptr);
      return target ? CreateAlias(name, target, g) : nullptr;
    }
    case OpMul: return CreateVariable(name, CreatePValue(nullptr), g);
    default:
      RaiseError("Operator used after an undefined object: \"" + DefinitionPath(g, name) + " " +
                 std::string(OperatorTable[op].text) + "\"");
      return nullptr;
  }
}

Object* DefineGroup(std::string_view name, Object* g, List* body) {
  Object* group = CreateGroup(name, g);
  // A body of one token is just its closing separator, so an empty block makes the group without
  // entering a context.
  if (body->count > 1) {
    Context context;
    EnterContext(&context, body, kShareArguments, group, nullptr, false, false);
    ExecuteBlock();
    LeaveContext();
  }
  return ErrorPending ? nullptr : group;
}

}  // namespace

Object* Define(std::string_view name, Object* g, const Name* interned) {
  // The most frequent definition: a variant variable, with or without a value.
  auto variant = [&](Value* initial) {
    return interned ? CreateVariantVariable(RetainName(const_cast<Name*>(interned)), initial, g)
                    : CreateVariantVariable(name, initial, g);
  };
  Token* t = ReadToken();
  if (!t) return variant(nullptr);
  switch (t->kind) {
    case TokenKind::Operator: return DefineByOperator(name, g, t->code, interned);
    case TokenKind::Literal: return variant(t->literal);
    case TokenKind::Control:
      switch (static_cast<ControlCode>(t->code)) {
        case ControlCode::Dot: return DefineTyped(name, g);
        case ControlCode::At:
        case ControlCode::Ellipsis: return variant(nullptr);
        default: {
          static constexpr const char* kShown[] = {"\\", "\\\\", "", ":", "::"};
          RaiseError("Control used after an undefined object: \"" + DefinitionPath(g, name) + kShown[t->code] + "\"");
          return nullptr;
        }
      }
    case TokenKind::Bracket: {
      List* list = t->bracket->list;
      switch (t->bracket->bracket) {
        case BracketIndex::Paren: return DefineFunctionBody(CreateScriptFunction(name, nullptr, g), list);
        case BracketIndex::Square: {
          Object* variable = CreateVariable(name, nullptr, g);
          Watched made(variable);
          if (DefineArray(variable, list)) return variable;
          if (made.Alive()) FreeObject(variable);
          return nullptr;
        }
        case BracketIndex::Curly: return DefineGroup(name, g, list);
      }
      return nullptr;
    }
    default: StepBack(); return variant(nullptr);
  }
}

namespace {

struct ClassName {
  std::string_view text;
  Object* BuiltinClasses::*cls;
};

constexpr ClassName kClassNames[] = {{"integer", &BuiltinClasses::integer},
                                     {"int", &BuiltinClasses::integer},
                                     {"i", &BuiltinClasses::integer},
                                     {"float", &BuiltinClasses::floating},
                                     {"f", &BuiltinClasses::floating},
                                     {"quad", &BuiltinClasses::quad},
                                     {"q", &BuiltinClasses::quad},
                                     {"double", &BuiltinClasses::doubleClass},
                                     {"d", &BuiltinClasses::doubleClass},
                                     {"bool", &BuiltinClasses::boolean},
                                     {"b", &BuiltinClasses::boolean},
                                     {"string", &BuiltinClasses::string},
                                     {"str", &BuiltinClasses::string},
                                     {"s", &BuiltinClasses::string},
                                     {"queue", &BuiltinClasses::queue},
                                     {"block", &BuiltinClasses::block},
                                     {"pointer", &BuiltinClasses::pointer},
                                     {"ptr", &BuiltinClasses::pointer},
                                     {"p", &BuiltinClasses::pointer},
                                     {"variant", &BuiltinClasses::variant},
                                     {"var", &BuiltinClasses::variant},
                                     {"v", &BuiltinClasses::variant},
                                     {"reference", &BuiltinClasses::reference},
                                     {"ref", &BuiltinClasses::reference},
                                     {"r", &BuiltinClasses::reference}};
constexpr std::size_t kClassNameCount = sizeof kClassNames / sizeof kClassNames[0];

// The records of kClassNames' names, interned at the first use (and again
// after a shutdown freed them: ForgetBuiltinClassNames).
const Name* interned[kClassNameCount] = {};

// The builtin class a name token names: the names are interned once, so a
// parameter's class (tree.ref, n.int) is found by comparing records, not texts.
Object* BuiltinClassByName(const Name* name) {
  if (!interned[0])
    for (std::size_t i = 0; i < kClassNameCount; ++i) interned[i] = InternName(kClassNames[i].text);
  for (std::size_t i = 0; i < kClassNameCount; ++i)
    if (interned[i] == name) return Classes.*kClassNames[i].cls;
  return nullptr;
}

}  // namespace

void ForgetBuiltinClassNames() {
  for (const Name*& name : interned) name = nullptr;
}

Object* BuiltinClassByName(std::string_view text) {
  for (const ClassName& e : kClassNames)
    if (e.text == text) return Classes.*e.cls;
  return nullptr;
}

Object* ReadClass() {
  Token* t = ReadToken();
  if (!t) return nullptr;
  if (t->kind == TokenKind::Name) {
    if (Object* builtin = BuiltinClassByName(t->name)) return builtin;
    Object* c = ResolvePath(Current->group, SearchOutward, t->name, nullptr, nullptr, false, nullptr);
    if (ErrorPending) return nullptr;
    if (!c) {
      RaiseError("Class not found: \"" + ObjectPathText(Current->group) + "\\" + std::string(t->name->view()) + "\"");
      return nullptr;
    }
    if (!c->isGroup()) {
      RaiseError("Only groups are as classes allowed: \"" + ObjectPathText(c) + "\"");
      return nullptr;
    }
    return c->primary();
  }
  if (IsBracket(t, BracketIndex::Paren)) {
    Value* r = EvaluateParen(t->bracket->list);
    if (ErrorPending) return nullptr;
    Object* k = ValueP(r);
    if (ErrorPending) return nullptr;
    if (!k || !k->isGroup()) {
      RaiseError("Only groups are as classes allowed: \"" + (k ? ObjectPathText(k) : std::string()) + "\"");
      return nullptr;
    }
    return k->primary();
  }
  if (t->kind == TokenKind::Bracket) {
    RaiseError("Invalid brackets used for classing: \"" + Brackets(t->bracket->bracket) + "\"");
    return nullptr;
  }
  return nullptr;
}

Value* ConvertValue(Value* v) {
  if (!v) {
    RaiseError("No value defined for a convertion.");
    return nullptr;
  }
  Object* cls = ReadClass();
  if (ErrorPending) return nullptr;
  if (!cls) return v;  // a Dot followed by no class leaves the value as it is
  // The converted value is made persistent by its class's _new, and then
  // handed to the statement's temporaries so that it dies with them.
  // The class's _new may free v meanwhile: it is held until it is copied.
  PinValue(v);
  Value* converted = CreateClassValue(cls, nullptr);
  AddTemporary(converted);
  if (!ErrorPending) SetValue(converted, v);
  LetGoOfPin(v);
  return ErrorPending ? nullptr : converted;
}

// Whether code working in `group` works inside the object: in it, in an
// alias of it (deleting the alias frees its record), or in an alias of a
// group inside it.
static bool WorksInside(const Object* group, const Object* object) {
  // Freeing an alias leaves its target alone, so for an alias only the first test counts.
  return IsInside(group, object) || (!object->link && IsInside(group->primary(), object));
}

// Whether freeing the object would pull something from under the running
// code: a running function, a group some context is working in, or a
// variable whose value is a running method's this or a call's argument.
static bool InUse(const Object* object, bool classesWithValues) {
  if (ObjectInUse(object, classesWithValues)) return true;
  if (object->isGroup())
    for (const Context* c = Current; c; c = c->outer)
      if (WorksInside(c->group, object)) return true;
  if (object->link) return false;
  const Value* v = object->isVariable() ? object->variable()->value : nullptr;
  for (const Context* c = Current; c; c = c->outer) {
    // A _del running on the variable's value, which is being freed with it.
    if (c->thisValue && OwnerOf(c->thisValue) == object && object->isVariable()) return true;
    if (!v) continue;
    if (c->thisValue == v || (c->thisValue && v->data && c->thisValue->data == v->data)) return true;
    for (const Item* i = c->arguments ? c->arguments->first : nullptr; i; i = i->next)
      if (i->data == v) return true;
  }
  return false;
}

static Object* TargetGroup(Value* v) { return MemoryOf(v) ? MemoryOf(v) : Current->group; }

Value* KeywordDefine(Value* v) {
  Object* g = TargetGroup(v);
  do {
    // Each path after a comma starts again from the same g, not from the object defined before it.
    if (!ResolvePath(g, DefineMissing, nullptr, nullptr, nullptr, true, nullptr)) return nullptr;
  } while (NextIsComma());
  return v;
}

Value* KeywordDefined(Value* v) {
  Object* g = TargetGroup(v);
  Value* result = PushBValue(1);
  do {
    // One missing path makes the whole answer 0, but the loop goes on, since the remaining paths
    // still have to be read from the statement. With a defined and b not, "defined? a, b" gives 0.
    if (!ResolvePath(g, 0, nullptr, nullptr, nullptr, false, nullptr)) IntOf(result) = 0;
    if (ErrorPending) return nullptr;
  } while (NextIsComma());
  return result;
}

Value* KeywordDelete(Value* v) {
  bool inValue = MemoryOf(v) != nullptr;
  Object* g = inValue ? MemoryOf(v) : Current->group;
  // Inside a value the path must be found in its own memory; searching outward could delete an
  // object of the same name from a surrounding group.
  int mode = inValue ? 0 : SearchOutward;
  do {
    Object* o = ResolvePath(g, mode, nullptr, nullptr, nullptr, true, nullptr);
    // Each object is freed before the next path is read, so when a later path fails, the earlier
    // objects are already gone.
    if (!o || !DeleteObject(o, g)) return nullptr;
  } while (NextIsComma());
  return v;
}

bool RefusesDeleting(const Object* o, const Object* from, bool classesWithValues) {
  // The group the paths start from (a value's memory) is in use too: the
  // next path is read from it, and the value still holds it.
  if (!InUse(o, classesWithValues) && !(from && WorksInside(from, o))) return false;
  RaiseError("The object is in use and can not be deleted: \"" + ObjectPathText(o) + "\"");
  return true;
}

bool DeleteObject(Object* o, const Object* from) {
  if (RefusesDeleting(o, from)) return false;
  FreeObject(o);
  return true;
}

}  // namespace zelmar
