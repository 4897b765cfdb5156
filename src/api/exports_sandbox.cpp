// exports_sandbox.cpp - the sandbox for hosts: which services scripts are refused.
#include "core/sandbox.h"
#include "zelmar.h"

using namespace zelmar;

// ZelmarSetSandbox passes the host's flags on without translating them, so each bit must be equal
// on both sides. A new flag belongs in the header, in the library and in this check.
static_assert(ZELMAR_SANDBOX_FILES == SandboxFiles && ZELMAR_SANDBOX_PROGRAMS == SandboxPrograms &&
                  ZELMAR_SANDBOX_PLUGINS == SandboxPlugins && ZELMAR_SANDBOX_EXECUTE_FILE == SandboxExecuteFile &&
                  ZELMAR_SANDBOX_INCLUDES == SandboxIncludes && ZELMAR_SANDBOX_DIALOGS == SandboxDialogs &&
                  ZELMAR_SANDBOX_DOCUMENTS == SandboxDocuments && ZELMAR_SANDBOX_SYSTEM == SandboxSystem &&
                  ZELMAR_SANDBOX_ALL == kSandboxAll,
              "the header's bits are the library's");

extern "C" {

int32_t ZelmarSetSandbox(int32_t flags) { return SetSandbox(flags); }
}
