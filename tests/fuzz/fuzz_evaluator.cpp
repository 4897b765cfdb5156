// Fuzz target: any text run as statements must end with a value or an error,
// never a fault, and leave nothing behind. Everything runs (deleting,
// pointers, references, variants, the standard functions, the preprocessor);
// the sandbox skips only texts with loops (a loop may rightly run for ever)
// and paths with "/".
#include <cstddef>
#include <cstdint>
#include <string>

#include "api/execute.h"
#include "fuzz_sandbox.h"
#include "fuzz_target.h"

using namespace zelmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!fuzz::MayRun(text)) return 0;
  fuzz::EnterScratchFolder();
  fuzz::RunIsolated([&] { ExecuteCommands(text.c_str(), nullptr, false); });
  return 0;
}
