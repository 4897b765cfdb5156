// semantic_tokens.cpp - encoding the generator's classification for the editor.
#include "semantic_tokens.h"

#include <cctype>

#include "console/html_styles.h"
#include "console/html_writer.h"
#include "lexing.h"

namespace zelmar_lsp {

std::vector<std::string> TokenTypeNames() {
  std::vector<std::string> names;
  for (int i = 0; i < zelmar::kStyleClassCount; ++i) {
    std::string name(zelmar::StyleClassName(i));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  return names;
}

namespace {

// Appends tokens while remembering where the last one started.
struct Encoder {
  std::vector<uint32_t> data;
  int lastLine = 0;
  int lastStart = 0;

  void Add(int line, int start, std::size_t length, uint32_t type) {
    if (length == 0) return;
    data.push_back(static_cast<uint32_t>(line - lastLine));
    data.push_back(static_cast<uint32_t>(line == lastLine ? start - lastStart : start));
    data.push_back(static_cast<uint32_t>(length));
    data.push_back(type);
    data.push_back(0);
    lastLine = line;
    lastStart = start;
  }
};

}  // namespace

std::vector<uint32_t> EncodeSemanticTokens(const Document& document) {
  Encoder encoder;
  for (const zelmar::SourcePiece& piece : zelmar::ClassifySource(document.text)) {
    const auto type = static_cast<uint32_t>(piece.styleClass);
    const std::size_t end = piece.start + piece.length;
    // Cut at the line ends inside the piece.
    for (std::size_t from = piece.start; from < end;) {
      const Position at = PositionOf(document, from);
      std::size_t lineEnd = document.text.find("\r\n", from);
      if (lineEnd == std::string::npos || lineEnd > end) lineEnd = end;
      encoder.Add(at.line, at.character, lineEnd - from, type);
      from = lineEnd + 2;
    }
  }
  ForgetError();  // a string or comment left open: the diagnostics tell it
  return encoder.data;
}

}  // namespace zelmar_lsp
