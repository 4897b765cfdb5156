// document.h - an open document as the server keeps it: the editor's text
// and the run-time's form of it, with the ways between editor positions and
// offsets in that form.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar_lsp {

// A place as the editor counts it: 0-based line and character.
struct Position {
  int line = 0;
  int character = 0;
};

struct Document {
  std::string uri;     // as the editor names it
  std::string path;    // the file the uri names ("" for one that is no file)
  std::string folder;  // where its includes are looked up
  // The text as the lexer reads it: Latin-1 (a character Latin-1 lacks
  // becomes "?"), lines joined by CR LF. One character stands for one
  // UTF-16 unit of the editor's line, so columns carry over unchanged.
  std::string text;
  std::vector<std::size_t> lineStarts;  // offset in `text` of every line's first character
};

// Makes a document from the editor's UTF-8 text.
Document MakeDocument(std::string uri, std::string_view utf8);
// A document of a file's source text as the run-time reads it (Latin-1, CR LF).
Document SourceDocument(std::string path, std::string text);

// The offset in `text` of an editor position, kept inside its line.
std::size_t OffsetOf(const Document& document, Position position);
// The editor position of an offset in `text`.
Position PositionOf(const Document& document, std::size_t offset);
// A line of the text without its line end ("" past the last line).
std::string_view LineText(const Document& document, int line);

// The file a "file:" uri names (percent escapes decoded), "" for any other.
std::string PathOfUri(std::string_view uri);
// The "file:" uri of an absolute path.
std::string UriOfPath(std::string_view path);

}  // namespace zelmar_lsp
