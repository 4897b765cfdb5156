// std_execute.cpp - std functions that run source text and script files:
// execute and executeFile.
#include <string>
#include <vector>

#include "builtins/native.h"
#include "builtins/run_text.h"
#include "builtins/std_functions.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/sandbox.h"

namespace zelmar {

namespace {

FileRunner fileRunner = nullptr;

}  // namespace

void SetFileRunner(FileRunner runner) { fileRunner = runner; }

// One text (or none): the value of its first statement. Several: a queue of
// the first statements' values. All texts leave the queue before any runs, so
// that a text which pops cannot take the next text.
Value* StdExecute() {
  if (ArgumentCount() >= 2) {
    std::vector<Value*> texts;
    while (Value* text = PopArgument()) texts.push_back(text);
    return RunFirstStatements(texts);
  }
  Value* text = PopArgument();
  std::string source = text ? ValueS(text) : std::string();
  if (ErrorPending) return nullptr;
  return RunFirstStatement(source.c_str());
}

// The file runs as the host's execute-file entry point runs it; its result
// is dropped. Without an argument nothing happens.
Value* StdExecuteFile() {
  Value* path = PopArgument();
  if (!path) return nullptr;
  std::string name = ValueS(path);
  if (ErrorPending || RefusedInSandbox(SandboxExecuteFile, "running the file \"" + name + "\"")) return nullptr;
  if (!fileRunner) {
    RaiseError("Script files can't be run here");
    return nullptr;
  }
  fileRunner(name.c_str());
  return nullptr;
}

}  // namespace zelmar
