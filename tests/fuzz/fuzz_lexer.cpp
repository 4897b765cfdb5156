// Fuzz target: any text through the lexer, the scanners, the printer and a
// token-file round trip. Aborts when a finished list does not survive the trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "frontend/lexer.h"
#include "frontend/printer.h"
#include "frontend/token_file.h"

using namespace zelmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);  // c_str() adds the NUL
  List* tokens = NewTokenList();
  if (Tokenize(text.c_str(), tokens)) {
    PrintTokens(tokens, 0);
    std::string bytes, again;
    if (!EncodeTokens(tokens, bytes)) std::abort();  // the lexer makes nothing unwritable
    List* read = NewTokenList();
    if (!ReadTokenBytes(bytes, read, "fuzz") || !EncodeTokens(read, again) || again != bytes)
      std::abort();
    FreeTokenList(read);
  }
  TakeErrorText();
  FreeTokenList(tokens);
  CountOpenBrackets(text.c_str());
  TakeErrorText();
  return 0;
}
