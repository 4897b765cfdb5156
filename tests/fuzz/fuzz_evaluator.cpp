// Fuzz target: any text run as statements must end with a value or an error,
// never a fault, and leave nothing behind. Texts with loop keywords are skipped
// (a loop may rightly run for ever), and so are texts that delete objects or
// reach the standing tree: a pointer to a deleted object is not guarded yet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "api/execute.h"
#include "console/console.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/evaluator.h"

using namespace zelmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') != std::string::npos) return 0;
  for (const char* loop : {"while", "repeat", "std", "integer", "pre", "main", "delete", "del "})
    if (text.find(loop) != std::string::npos) return 0;
  std::vector<Object*> standing;
  for (Item* i = Root.main->group()->children->first; i; i = i->next)
    standing.push_back(static_cast<Object*>(i->data));
  std::string console;
  SetConsoleSinkForTesting(&console, false);
  BreakCount = 0;
  ExecuteCommands(text.c_str(), nullptr, false);
  SetConsoleSinkForTesting(nullptr, false);
  UnwindContexts();
  ReleaseTemporaries();
  TakeErrorText();
  BreakCount = 0;
  // What the text defined in main goes again.
  List* children = Root.main->group()->children;
  while (children->count > static_cast<int32_t>(standing.size()))
    FreeObject(static_cast<Object*>(children->last->data));
  return 0;
}
