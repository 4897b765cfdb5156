// Fuzz target: any bytes as a token file. An accepted file must encode back to
// the same bytes, print, copy and release without a fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/token.h"
#include "frontend/printer.h"
#include "frontend/token_file.h"
#include "fuzz_target.h"

using namespace zelmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  List* tokens = NewTokenList();
  if (ReadTokenBytes(bytes, tokens, "fuzz")) {
    std::string again;
    if (!EncodeTokens(tokens, again) || again != bytes) std::abort();
    PrintTokens(tokens, 0);
    FreeTokenList(CopyTokenList(tokens));
  }
  TakeErrorText();
  FreeTokenList(tokens);
  return 0;
}
