// startup.cpp - the standing object tree, built from the descriptor tables at
// load and freed at a shutdown.
#include "api/startup.h"

#include "api/execute.h"
#include "api/exports.h"
#include "api/host_checks.h"
#include "api/host_runs.h"
#include "api/preprocessor.h"
#include "builtins/native.h"
#include "builtins/script_run.h"
#include "builtins/std_console_system_math.h"
#include "builtins/std_functions.h"
#include "core/context.h"
#include "core/error.h"
#include "core/library_state.h"
#include "core/name.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"
#include "eval/calls.h"
#include "eval/definitions.h"
#include "eval/evaluator.h"
#include "eval/operators.h"
#include "platform/memory_reserve.h"
#include "zelmar.h"

namespace zelmar {

namespace {

// Brings up the interpreter's global state: the hooks between its layers, the root context, the
// named groups and then the console commands and options. A describe function records a group's
// members in a TableBuilder, and Fill unpacks the finished bytes into that group, which must
// already exist. StartLibrary drives the whole sequence, with BuildClasses as its step for the
// classes. The order counts, because later steps use the Root, Classes and RootContext fields that
// earlier ones set.
void Fill(Object* group, void (*describe)(TableBuilder&)) {
  TableBuilder builder;
  describe(builder);
  std::vector<unsigned char> table = builder.Finish();
  ExtractObject(group, table.data());
}

// The member pointer says which field of Classes receives the group: for "integer",
// Classes.*entry.global is Classes.integer.
struct ClassEntry {
  const char* name;
  Object* BuiltinClasses::*global;
  void (*describe)(TableBuilder&);
};

// The class groups in the order they are made.
constexpr ClassEntry kClasses[] = {
    {"integer", &BuiltinClasses::integer, DescribeInteger},
    {"float", &BuiltinClasses::floating, DescribeFloat},
    {"quad", &BuiltinClasses::quad, DescribeQuad},
    {"double", &BuiltinClasses::doubleClass, DescribeDouble},
    {"bool", &BuiltinClasses::boolean, DescribeBool},
    {"string", &BuiltinClasses::string, DescribeString},
    {"queue", &BuiltinClasses::queue, DescribeQueue},
    {"block", &BuiltinClasses::block, DescribeBlock},
    {"pointer", &BuiltinClasses::pointer, DescribePointer},
    {"object", &BuiltinClasses::object, DescribeObject},
    {"variant", &BuiltinClasses::variant, DescribeVariant},
    {"reference", &BuiltinClasses::reference, DescribeReference},
};

void BuildClasses() {
  Root.stdClass = CreateGroup("stdClass", nullptr);
  // Every global is set before any table is read: a constant of one class may
  // be built while another class's table is being filled.
  for (const ClassEntry& entry : kClasses) {
    Classes.*entry.global = CreateGroup(entry.name, Root.stdClass);
    (Classes.*entry.global)->standing = true;
  }
  for (const ClassEntry& entry : kClasses) Fill(Classes.*entry.global, entry.describe);
}

// Set by StartLibrary, cleared by StopLibrary.
bool started = false;

// The first child of the group that is a method or a group (`methods`), or
// one that is neither.
Object* FirstMember(Object* cls, bool methods) {
  for (Item* item = cls->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if ((child->isFunction() || child->isGroup()) == methods) return child;
  }
  return nullptr;
}

// A class group's members go in two passes while every class is whole: the
// values first (their _del may be any class's method), then the methods and
// the rest. One at a time from the front, as freeing one frees its aliases,
// which may be the next. The groups themselves, empty then, go last.
void FreeClasses() {
  for (bool methods : {false, true})
    for (const ClassEntry& entry : kClasses)
      while (Object* member = FirstMember(Classes.*entry.global, methods)) FreeObject(member);
  for (const ClassEntry& entry : kClasses) (Classes.*entry.global)->standing = false;
  Root.stdClass->standing = false;
  FreeObject(Root.stdClass);
}

}  // namespace

void StopLibrary() {
  if (!started) return;
  FreeHostValues();
  ForgetHostRuns();
  // The root context's temporaries and arguments, then its token list.
  ReleaseTemporaries();
  ClearArguments(RootContext.arguments);
  FreeList(RootContext.arguments, nullptr);
  // main holds the user's objects, std and pre the values a script may have
  // put there; all of them go while the classes are whole.
  for (Object* root : {Root.main, Root.pre, Root.std}) {
    root->standing = false;
    FreeObject(root);
  }
  FreeClasses();
  FreeTokenList(RootContext.block);
  // What the layers up to this one keep beside the tree.
  ForgetBuiltinClassNames();
  ForgetExitStatus();
  BreakCount = 0;
  StringCallback = nullptr;
  started = false;
}

void StartLibrary() {
  if (started) return;
  started = true;

  InternStandingNames();
  InstallMemoryReserve(NoteMemoryShortage);
  Current = &RootContext;
  InstallScriptCaller();
  InstallPreprocessor();
  SetFileRunner(ExecuteFile);
  SetCommandRunner(ExecuteCommands);
  SetPluginTable(ZelmarFunctionTable());
  RootContext.block = NewTokenList();
  Root.main = CreateGroup("main", nullptr);
  RootContext.group = Root.main;
  RootContext.arguments = NewList(sizeof(Value));

  CreateAlias("main", Root.main, Root.main);
  Root.std = CreateGroup("std", nullptr);
  CreateAlias("std", Root.std, Root.main);

  BuildClasses();
  RememberIntegerMethods();
  RememberNumberMethods();
  Fill(Root.std, DescribeStandardLibrary);
  InstallScriptArguments();
  for (Item* item = Root.stdClass->group()->children->first; item; item = item->next) {
    auto* cls = static_cast<Object*>(item->data);
    CreateAlias(cls->nameText(), cls, Root.std);
  }

  Root.pre = CreateGroup("pre", nullptr);
  for (Object* root : {Root.main, Root.std, Root.stdClass, Root.pre}) root->standing = true;
  CreateAlias("pre", Root.pre, Root.std);
  Fill(Root.pre, DescribePreprocessor);
}

}  // namespace zelmar
