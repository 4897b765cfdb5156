// exports_host_values.cpp - the host lets go of what it holds: its own values
// and the temporaries it got at the top level.
#include <string>

#include "api/exports.h"
#include "api/host_checks.h"
#include "api/host_runs.h"
#include "api/library_life.h"
#include "core/context.h"
#include "core/error.h"

using namespace zelmar;

static constexpr std::string_view kReleaseInRun = "Temporaries can only be released outside a run.";

extern "C" {

int32_t ZelmarFreeValue(ZelmarValue* value) {
  StartIfStopped();
  if (!value) {
    RaiseError(std::string(kNoValue));
    return 0;
  }
  if (!GiveBackFromHost(V(value))) return 0;
  FreeValue(V(value));
  return 1;
}

int32_t ZelmarReleaseTemporaries(void) {
  StartIfStopped();
  if (!AtTopLevel()) {
    RaiseError(std::string(kReleaseInRun));
    return 0;
  }
  ReleaseTemporaries();
  return 1;
}
}
