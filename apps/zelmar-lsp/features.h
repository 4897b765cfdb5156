// features.h - the answers to the language requests on one document.
#pragma once
#include "document.h"
#include "json_rpc.h"

namespace zelmar_lsp {

// The capabilities the server announces in its initialize result.
Json ServerCapabilities();
// The publishDiagnostics parameters of a document, lexed afresh.
Json Diagnostics(const Document& document);
// textDocument/semanticTokens/full.
Json SemanticTokens(const Document& document);
// textDocument/hover: null when nothing is known of the word under the cursor.
Json Hover(const Document& document, Position position);
// textDocument/completion: a list of items.
Json Completion(const Document& document, Position position);
// textDocument/documentSymbol: nested symbols.
Json DocumentSymbols(const Document& document);
// textDocument/definition: a location, or null.
Json GoToDefinition(const Document& document, Position position);

}  // namespace zelmar_lsp
