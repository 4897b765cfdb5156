// document.cpp - the run-time's form of an editor's text, and positions in it.
#include "document.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "console/charset.h"

namespace zelmar_lsp {

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; PathOfUri() tests for -1 before it
// combines two digits.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The parameter is unsigned because std::isalnum is undefined for negative values other than EOF.
// "/" is kept so that the path's separators stay readable.
bool KeptInUri(unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

// "ab\ncd" becomes "ab\r\ncd" with line starts 0 and 4. Even an empty text gets one line start, 0,
// which PositionOf() relies on.
Document MakeDocument(std::string uri, std::string_view utf8) {
  Document document;
  document.uri = std::move(uri);
  document.path = PathOfUri(document.uri);
  if (!document.path.empty()) document.folder = std::filesystem::path(document.path).parent_path().string();
  for (std::size_t start = 0;;) {
    std::size_t end = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Editors may send LF or CR LF; dropping the CR here gives both the same stored text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start > 0) document.text += "\r\n";
    document.lineStarts.push_back(document.text.size());
    std::string latin1 = zelmar::Utf8ToLatin1(line);
    // A "#!" first line is for the shell: the lexer sees blanks, as a file run.
    if (start == 0 && latin1.starts_with("#!")) std::fill(latin1.begin(), latin1.end(), ' ');
    // A NUL or code 1 would end the lexer's text early: the rest still counts.
    std::replace(latin1.begin(), latin1.end(), '\0', ' ');
    // Blanks replace these bytes one for one, as on the "#!" line, so columns do not shift.
    std::replace(latin1.begin(), latin1.end(), '\x01', ' ');
    document.text += latin1;
    // Leaving the loop here and not at the end of the text gives a text ending in a line break its
    // empty last line.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return document;
}

// The text must already have CR LF line ends: a lone LF starts no new line here. The uri and the
// folder are taken from the path before it is moved away.
Document SourceDocument(std::string path, std::string text) {
  Document document;
  document.uri = UriOfPath(path);
  document.folder = std::filesystem::path(path).parent_path().string();
  document.path = std::move(path);
  document.text = std::move(text);
  document.lineStarts.push_back(0);
  for (std::size_t at = 0; (at = document.text.find("\r\n", at)) != std::string::npos; at += 2)
    document.lineStarts.push_back(at + 2);
  return document;
}

std::string_view LineText(const Document& document, int line) {
  if (line < 0 || static_cast<std::size_t>(line) >= document.lineStarts.size()) return {};
  const std::size_t start = document.lineStarts[static_cast<std::size_t>(line)];
  const std::size_t next = static_cast<std::size_t>(line) + 1 < document.lineStarts.size()
                               ? document.lineStarts[static_cast<std::size_t>(line) + 1] - 2
                               : document.text.size();
  return std::string_view(document.text).substr(start, next - start);
}

std::size_t OffsetOf(const Document& document, Position position) {
  if (position.line < 0) return 0;
  if (static_cast<std::size_t>(position.line) >= document.lineStarts.size()) return document.text.size();
  const std::size_t length = LineText(document, position.line).size();
  const std::size_t column = static_cast<std::size_t>(std::max(position.character, 0));
  return document.lineStarts[static_cast<std::size_t>(position.line)] + std::min(column, length);
}

Position PositionOf(const Document& document, std::size_t offset) {
  auto after = std::upper_bound(document.lineStarts.begin(), document.lineStarts.end(), offset);
  const std::size_t line = static_cast<std::size_t>(after - document.lineStarts.begin()) - 1;
  return {static_cast<int>(line), static_cast<int>(offset - document.lineStarts[line])};
}

std::string PathOfUri(std::string_view uri) {
  if (!uri.starts_with("file://")) return {};
  uri.remove_prefix(7);
  // "file://host/path": only the local host's files are files here.
  const std::size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view host = uri.substr(0, slash);
  if (!host.empty() && host != "localhost") return {};
  uri.remove_prefix(slash);
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // A "%" without two hex digits after it is kept as it stands.
    if (uri[i] == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
      path.push_back(static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2])));
      i += 2;
    } else {
      path.push_back(uri[i]);
    }
  }
  // A NUL cannot stand in a file name: such a uri names no file.
  if (path.find('\0') != std::string::npos) return {};
  return path;
}

// The reverse of PathOfUri(), byte by byte: a blank, 0x20, becomes "%20". The path must begin with
// "/", or its first part would be read as the host.
std::string UriOfPath(std::string_view path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptInUri(byte)) {
      uri.push_back(c);
    } else {
      uri.push_back('%');
      uri.push_back(kHex[byte >> 4]);
      uri.push_back(kHex[byte & 15]);
    }
  }
  return uri;
}

}  // namespace zelmar_lsp
