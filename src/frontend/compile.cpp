// compile.cpp - compiling a source file into a token file.
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "frontend/lexer.h"
#include "frontend/source_file.h"
#include "frontend/token_file.h"

namespace zelmar {

// False means reading, tokenizing or writing failed; only a tokenizing failure raises an error
// here, and it leaves WriteTokenFile uncalled.
bool CompileSourceFile(const char* sourcePath, const char* tokenPath) {
  std::string text;
  if (!ReadScriptFile(sourcePath, text)) return false;
  List* tokens = NewTokenList();
  bool ok = Tokenize(text.c_str(), tokens, InternSource(sourcePath));
  if (!ok)
    RaiseError("in source file: \"" + std::string(sourcePath) + "\"");
  else
    ok = WriteTokenFile(tokenPath, tokens);
  // This function owns the list, which must outlive the WriteTokenFile call above.
  FreeTokenList(tokens);
  return ok;
}

}  // namespace zelmar
