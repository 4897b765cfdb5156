// Fuzz target: any text through the lexer (with its preprocessor), the
// scanners, the printer and a token-file round trip. Aborts when a finished
// list does not survive the trip. A text with "#" runs code at lexing time, so
// it passes the same sandbox as the evaluator's inputs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "frontend/lexer.h"
#include "frontend/printer.h"
#include "frontend/token_file.h"
#include "fuzz_sandbox.h"
#include "fuzz_target.h"

using namespace zelmar;

namespace {

void LexAndRoundTrip(const std::string& text, bool preprocessed) {
  List* tokens = NewTokenList();
  if (Tokenize(text.c_str(), tokens)) {
    PrintTokens(tokens, 0);
    std::string bytes, again;
    // The preprocessor may insert literals of any class; only the lexer's own
    // literals must all be writable.
    bool encoded = EncodeTokens(tokens, bytes);
    if (!encoded && !preprocessed) std::abort();
    TakeErrorText();
    if (encoded) {
      List* read = NewTokenList();
      if (!ReadTokenBytes(bytes, read, "fuzz") || !EncodeTokens(read, again) || again != bytes) std::abort();
      FreeTokenList(read);
    }
  }
  TakeErrorText();
  FreeTokenList(tokens);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);  // c_str() adds the NUL
  bool preprocessed = text.find('#') != std::string::npos;
  if (preprocessed) {
    if (!fuzz::MayRun(text)) return 0;
    fuzz::EnterScratchFolder();
    fuzz::RunIsolated([&] { LexAndRoundTrip(text, true); });
  } else {
    LexAndRoundTrip(text, false);
  }
  CountOpenBrackets(text.c_str());
  TakeErrorText();
  return 0;
}
