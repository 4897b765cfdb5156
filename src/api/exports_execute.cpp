// exports_execute.cpp - the execution exports: each run starts with no break pending
// and, at the top level, frees what the host got before it (host_runs.h).
#include "api/execute.h"
#include "api/exports.h"
#include "api/host_runs.h"
#include "core/error.h"
#include "eval/evaluator.h"

using namespace zelmar;

extern "C" {

ZelmarValue* ZelmarExecute(const char* text) {
  StartIfStopped();
  // The reset has no condition, so a native routine that calls back in during a run clears the
  // count as well.
  BreakCount = 0;
  // The text is handed on as it came, null included; only ZelmarExecuteFile puts an empty string
  // in place of a null. H is applied to what AsHostRun returns, after the run.
  return H(AsHostRun([&] { return Execute(text, nullptr, false); }));
}

ZelmarValue* ZelmarExecuteCommands(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return H(AsHostRun([&] { return ExecuteCommands(text, nullptr, false); }));
}

int32_t ZelmarExecuteI(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return AsHostRun([&] { return ExecuteI(text, nullptr, false); });
}

int64_t ZelmarExecuteQ(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return AsHostRun([&] { return ExecuteQ(text, nullptr, false); });
}

float ZelmarExecuteF(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return AsHostRun([&] { return ExecuteF(text, nullptr, false); });
}

double ZelmarExecuteD(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  return AsHostRun([&] { return ExecuteD(text, nullptr, false); });
}

const char* ZelmarExecuteS_(const char* text) {
  StartIfStopped();
  BreakCount = 0;
  // SetResultText is called inside the run, so what AsHostRun passes out is already the pointer
  // for the host and not the text itself.
  return AsHostRun([&] { return SetResultText(ExecuteS(text, nullptr, false)); });
}

int32_t ZelmarExecuteFile(const char* path) {
  StartIfStopped();
  BreakCount = 0;
  // A null path becomes the empty string before ExecuteFile sees it.
  return AsHostRun([&] { return ExecuteFile(path ? path : ""); });
}
}
