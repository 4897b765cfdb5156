// startup.cpp - the standing object tree, built from the descriptor tables at load.
#include "api/startup.h"

#include "api/execute.h"
#include "api/preprocessor.h"
#include "builtins/script_run.h"
#include "builtins/native.h"
#include "builtins/std_console_system_math.h"
#include "builtins/std_functions.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"
#include "eval/calls.h"
#include "eval/operators.h"
#include "platform/memory_reserve.h"
#include "zelmar.h"

namespace zelmar {

namespace {

void Fill(Object* group, void (*describe)(TableBuilder&)) {
  TableBuilder builder;
  describe(builder);
  std::vector<unsigned char> table = builder.Finish();
  ExtractObject(group, table.data());
}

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

}  // namespace

void StartLibrary() {
  static bool started = false;
  if (started) return;
  started = true;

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
