// fuzz_sandbox.h - what the fuzz targets that run code share: a scratch folder
// to work in, the input filter, and the clean-up of what a run defined.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/context.h"
#include "core/error.h"
#include "core/heap_check.h"
#include "core/object.h"
#include "eval/evaluator.h"

namespace fuzz {

// Inputs must not start programs, nor make or write files: a path built with
// character escapes ("#047") passes the "/" filter below. The methods that
// would do so are made to do nothing; reading files stays.
inline void DisarmOutsideEffects() {
  using namespace zelmar;
  auto disarm = [](const char* group, std::initializer_list<const char*> methods) {
    Object* g = FindObject(Root.std, group);
    for (const char* name : methods)
      if (Object* method = g ? FindObject(g, name) : nullptr)
        method->function()->entry = [] { return static_cast<Value*>(nullptr); };
  };
  disarm("program", {"open", "_def"});
  disarm("fileStream", {"create", "_def"});
}

// Runs in a scratch folder holding two small scripts, so that the files an
// input includes or runs are those, or missing.
inline void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  DisarmOutsideEffects();
  char folder[] = "/tmp/zelmar-fuzz-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) return;
  for (const char* file : {"a", "b.zs"}) {
    if (std::FILE* f = std::fopen(file, "w")) {
      std::fputs("x = 1\noutput \"included\"\n", f);
      std::fclose(f);
    }
  }
}

// Whether an input may run: loops may rightly run for ever, and a path with
// "/" could leave the scratch folder (a device file never ends). Everything
// else runs: deleting, pointers, references, variants, the standing tree.
inline bool MayRun(const std::string& text) {
  if (text.find('\0') != std::string::npos || text.find('/') != std::string::npos) return false;
  for (const char* word : {"while", "repeat"})
    if (text.find(word) != std::string::npos) return false;
  return true;
}

// Aborts with the heap checker's findings, if any: the way a fuzz target fails.
inline void RequireSoundHeap(const char* when) {
  std::vector<std::string> faults = zelmar::CheckHeap();
  if (faults.empty()) return;
  std::fprintf(stderr, "heap unsound %s:\n", when);
  for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
  std::abort();
}

// Runs `body` with the console captured, then unwinds and drops what the run
// made in main and pre, so that every input starts alike; the heap must be
// sound before and after the drop.
template <class Body> void RunIsolated(Body body) {
  using namespace zelmar;
  std::vector<Object*> standing;
  for (Object* group : {Root.main, Root.pre})
    for (Item* i = group->group()->children->first; i; i = i->next) standing.push_back(static_cast<Object*>(i->data));
  std::string console;
  SetConsoleSinkForTesting(&console, false);
  BreakCount = 0;
  body();
  SetConsoleSinkForTesting(nullptr, false);
  UnwindContexts();
  ReleaseTemporaries();
  ClearArguments(RootContext.arguments);
  TakeErrorText();
  BreakCount = 0;
  RequireSoundHeap("after the run");
  for (Object* group : {Root.main, Root.pre}) {
    List* children = group->group()->children;
    auto isStanding = [&](Item* i) {
      for (Object* o : standing)
        if (o == i->data) return true;
      return false;
    };
    while (children->last && !isStanding(children->last)) FreeObject(static_cast<Object*>(children->last->data));
  }
  RequireSoundHeap("after the clean-up");
}

}  // namespace fuzz
