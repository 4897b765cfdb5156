// sandbox.cpp - the refusal state and the refusal error.
#include "core/sandbox.h"

#include <string>

#include "core/error.h"

namespace zelmar {

namespace {

SandboxState sandbox;

}  // namespace

int32_t SetSandbox(int32_t flags) {
  const int32_t before = sandbox.refused;
  sandbox.refused = flags & kSandboxAll;
  return before;
}

int32_t SandboxFlags() { return sandbox.refused; }

bool RefusedInSandbox(SandboxFlag flag, std::string_view action) {
  if (!(sandbox.refused & flag)) return false;
  RaiseError("Refused in the sandbox: " + std::string(action));
  return true;
}

}  // namespace zelmar
