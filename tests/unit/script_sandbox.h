// script_sandbox.h - what the tests that run whole scripts share: a fixture
// that captures the console while a script runs and afterwards frees what the
// script defined in main and pre, so that every script starts alike; and
// splitting a text into lines.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/context.h"
#include "core/error.h"
#include "core/heap_check.h"
#include "core/object.h"
#include "eval/evaluator.h"

namespace zelmar::testing_support {

// The names of the files in `directory` that end in `suffix`, sorted.
inline std::vector<std::string> FilesEndingIn(const std::string& directory, std::string_view suffix) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(directory.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string_view name = entry->d_name;
      if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) files.emplace_back(name);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The lines of `text` cut at `separator`; a final empty line is dropped.
inline std::vector<std::string> SplitLines(const std::string& text, std::string_view separator) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    lines.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Fails the running test with the heap checker's findings, if any; `when`
// says at which point of the clean-up they were found.
inline void ExpectSoundHeap(std::string_view when) {
  std::vector<std::string> faults = CheckHeap();
  if (faults.empty()) return;
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  ADD_FAILURE() << "heap unsound " << when << ":" << text;
}

// A parameterised test that runs a script: console lines go to console_, and
// at the end the contexts, temporaries, break counter and error are cleared
// and every child that the script added to main or to the preprocessor's
// group pre is freed. The heap must be sound before and after that drop.
template <class Param> class ScriptSandboxTest : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    for (Object* group : {Root.main, Root.pre})
      for (Item* i = group->group()->children->first; i; i = i->next)
        standing_.push_back(static_cast<Object*>(i->data));
    SetConsoleSinkForTesting(&console_, false);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    UnwindContexts();
    ReleaseTemporaries();
    // Copies pushed at top level and never popped stay in the root queue.
    ClearArguments(RootContext.arguments);
    BreakCount = 0;
    TakeErrorText();
    ExpectSoundHeap("after the run");
    for (Object* group : {Root.main, Root.pre}) {
      List* children = group->group()->children;
      while (children->last && std::find(standing_.begin(), standing_.end(),
                                         static_cast<Object*>(children->last->data)) == standing_.end())
        FreeObject(static_cast<Object*>(children->last->data));
    }
    // What the clean-up's _del methods raised stays in the text: the next
    // case must not find it.
    TakeErrorText();
    ExpectSoundHeap("after the clean-up");
  }
  std::string console_;
  std::vector<Object*> standing_;
};

}  // namespace zelmar::testing_support
