// exports_script_run.cpp - a script's arguments and exit status, for hosts.
#include <string>
#include <vector>

#include "api/library_life.h"
#include "builtins/script_run.h"
#include "core/error.h"
#include "zelmar.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarSetArguments(int32_t count, const char* const* texts) {
  StartIfStopped();
  std::vector<std::string> arguments;
  // A null array gives an empty list whatever the count says. A null entry becomes an empty
  // argument, so the ones after it keep their positions.
  if (texts)
    for (int32_t i = 0; i < count; ++i) arguments.emplace_back(texts[i] ? texts[i] : "");
  return SetScriptArguments(arguments) ? 1 : 0;
}

int32_t ZelmarExitStatus(void) {
  StartIfStopped();
  return RequestedExitStatus();
}
}
