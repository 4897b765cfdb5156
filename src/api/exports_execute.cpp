// exports_execute.cpp - the execution exports: each run starts with no break pending.
#include "api/exports.h"

#include "api/execute.h"
#include "core/error.h"
#include "eval/evaluator.h"

using namespace zelmar;

extern "C" {

ZelmarValue* ZelmarExecute(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return H(Execute(text, nullptr, false));
}

ZelmarValue* ZelmarExecuteCommands(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return H(ExecuteCommands(text, nullptr, false));
}

int32_t ZelmarExecuteI(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return ExecuteI(text, nullptr, false);
}

int64_t ZelmarExecuteQ(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return ExecuteQ(text, nullptr, false);
}

float ZelmarExecuteF(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return ExecuteF(text, nullptr, false);
}

double ZelmarExecuteD(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return ExecuteD(text, nullptr, false);
}

const char* ZelmarExecuteS_(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return SetResultText(ExecuteS(text, nullptr, false));
}

int32_t ZelmarExecuteFile(const char* path) {
  StartIfStopped();
  BreakCount = 0;
  return ExecuteFile(path ? path : "");
}

}
