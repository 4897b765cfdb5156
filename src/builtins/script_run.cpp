// script_run.cpp - a script's arguments and exit status.
#include "builtins/script_run.h"

#include "builtins/argument_pops.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/evaluator.h"

namespace zelmar {

namespace {

constexpr std::string_view kArgumentsName = "arguments";

int32_t exitStatus = -1;

Object* SystemGroup() {
  Object* system = FindObject(Root.std, "system");
  return system && system->isGroup() ? system : nullptr;
}

Value* QueueOf(std::span<const std::string> texts) {
  List* items = NewList(sizeof(Value));
  for (const std::string& text : texts) AppendItem(items, CreateSValue(text));
  return CreateQueueValue(items, 0);
}

}  // namespace

void InstallScriptArguments() {
  if (Object* system = SystemGroup()) CreateVariable(kArgumentsName, QueueOf({}), system);
}

bool SetScriptArguments(std::span<const std::string> arguments) {
  Object* system = SystemGroup();
  if (!system) return true;  // a host took std\system away: nowhere to put them
  if (Object* old = FindObject(system, kArgumentsName)) {
    if (ObjectInUse(old)) {
      RaiseError("The object is in use and can not be deleted");
      return false;
    }
    FreeObject(old);
  }
  CreateVariable(kArgumentsName, QueueOf(arguments), system);
  return true;
}

Value* SystemExit() {
  int32_t status = 0;
  if (ArgumentCount() >= 1 && !PopInteger(status)) return nullptr;
  if (status < 0 || status > 255) {
    RaiseError("The exit status must lie between 0 and 255: " + std::to_string(status));
    return nullptr;
  }
  exitStatus = status;
  BreakCount = -2;
  return nullptr;
}

int32_t RequestedExitStatus() { return exitStatus; }

void ForgetExitStatus() { exitStatus = -1; }

}  // namespace zelmar
