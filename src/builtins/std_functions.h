// std_functions.h - the native functions of std that work on values, calls and
// source text (the groups math, fileStream, system, program and console live
// elsewhere).
#pragma once
#include <cstdint>

#include "core/value.h"

namespace zelmar {

// Values: std_values.cpp.
Value* StdClassOf();
Value* StdDuplicate();
Value* StdSetReference();
Value* StdSwap();
Value* StdSwapHeaders();

// The running calls and text: std_calls.cpp.
Value* StdArgumentCount();
Value* StdArgumentQueue();
Value* StdLevelPath();
Value* StdSourceCode();

// Running text and files: std_execute.cpp.
Value* StdExecute();
Value* StdExecuteFile();

// The runner of script files, which the embedding layer supplies at start-up
// (builtins cannot reach it directly). It gives 1 when the file was read and
// run, 0 with an error pending otherwise.
using FileRunner = int32_t (*)(const char* path);
void SetFileRunner(FileRunner runner);

// Native plug-ins: std_import.cpp. The host function table that plug-ins are
// handed, which the embedding layer supplies at start-up.
Value* StdImport();
void SetPluginTable(const void* table);

}  // namespace zelmar
