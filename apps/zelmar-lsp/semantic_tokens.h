// semantic_tokens.h - the document's pieces in the HTML generator's ten
// classes, encoded as the protocol's semantic tokens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document.h"

namespace zelmar_lsp {

// The legend's token types: the ten class names in the generator's order
// (so a token's type number is its class number), in lower case.
std::vector<std::string> TokenTypeNames();

// Five numbers per token (line delta, start delta, length, type, no
// modifiers); a piece that spans lines (a block comment, a string) gives
// one token per line, since editors need not take multi-line tokens.
std::vector<uint32_t> EncodeSemanticTokens(const Document& document);

}  // namespace zelmar_lsp
