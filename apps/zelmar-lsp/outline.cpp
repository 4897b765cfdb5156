// outline.cpp - reading definitions from the generator's pieces: a name at
// the start of a statement followed by a parameter list and a body is a
// function, by a curly bracket a group (a class when it holds special
// methods), by "=", "->", ".", "as" or a literal a variable.
#include "outline.h"

#include <cctype>
#include <string_view>

#include "console/html_writer.h"
#include "lexing.h"

namespace zelmar_lsp {

namespace {

using zelmar::SourcePiece;
using zelmar::StyleClass;

// The pieces of a document that matter to definitions (no comments), and
// for each the offset of the statement-ending line break before it.
struct Reader {
  const Document& document;
  std::vector<SourcePiece> pieces;
  std::size_t at = 0;

  std::string_view Text(std::size_t i) const {
    return std::string_view(document.text).substr(pieces[i].start, pieces[i].length);
  }
  bool Is(std::size_t i, std::string_view text) const { return i < pieces.size() && Text(i) == text; }
  bool IsClass(std::size_t i, StyleClass styleClass) const {
    return i < pieces.size() && pieces[i].styleClass == styleClass;
  }
  // Whether a line break stands between pieces i - 1 and i.
  bool LineBreakBefore(std::size_t i) const {
    if (i == 0 || i >= pieces.size()) return true;
    const std::size_t from = pieces[i - 1].start + pieces[i - 1].length;
    return std::string_view(document.text).substr(from, pieces[i].start - from).find('\n') != std::string_view::npos;
  }
  // The index after the bracket group that opens at i.
  std::size_t AfterBrackets(std::size_t i) const {
    int depth = 0;
    for (; i < pieces.size(); ++i) {
      if (!IsClass(i, StyleClass::Bracket)) continue;
      const char c = Text(i)[0];
      depth += c == '(' || c == '[' || c == '{' ? 1 : -1;
      if (depth <= 0) return i + 1;
    }
    return pieces.size();
  }
  std::size_t EndOf(std::size_t last) const { return last == 0 ? 0 : pieces[last - 1].start + pieces[last - 1].length; }
};

bool StartsStatement(const Reader& r, std::size_t i) {
  if (i == 0 || r.LineBreakBefore(i)) return true;
  return r.Is(i - 1, ";") || r.Is(i - 1, "{") || r.Is(i - 1, "}");
}

// The class a literal gives a variable.
std::string ClassOfLiteral(const Reader& r, std::size_t i) {
  if (r.IsClass(i, StyleClass::String)) return "string";
  if (r.IsClass(i, StyleClass::Number)) return r.Text(i).find('.') != std::string_view::npos ? "double" : "integer";
  return {};
}

std::vector<Definition> ReadBlock(Reader& r, std::size_t end);

// The definition that starts with the name at r.at, or none; r.at is left
// after what was read.
bool ReadDefinition(Reader& r, std::size_t end, Definition& out) {
  const std::size_t name = r.at;
  const std::size_t next = name + 1;
  out = Definition{std::string(r.Text(name)), DefinitionKind::Variable, r.pieces[name].start, 0, {}, {}};
  if (next >= end) return false;
  if (r.Is(next, "(") && !r.LineBreakBefore(next)) {
    const std::size_t after = r.AfterBrackets(next);
    // A body follows on the same line: a block, a result class or a one-line body.
    if (after >= end || r.LineBreakBefore(after) || r.Is(after, ";") || r.Is(after, ",")) return false;
    out.kind = DefinitionKind::Function;
    std::size_t last = after;
    if (r.Is(last, ".") || r.Is(last, "as")) last += 2;
    last = r.Is(last, "{") ? r.AfterBrackets(last) : last + 1;
    out.end = r.EndOf(last);
    r.at = last;
    return true;
  }
  if (r.Is(next, "{") && !r.LineBreakBefore(next)) {
    const std::size_t after = r.AfterBrackets(next);
    Reader inner = r;
    inner.at = next + 1;
    out.members = ReadBlock(inner, after - 1);
    out.kind = DefinitionKind::Group;
    for (const Definition& member : out.members)
      if (member.kind == DefinitionKind::Function && member.name.starts_with("_")) out.kind = DefinitionKind::Class;
    out.end = r.EndOf(after);
    r.at = after;
    return true;
  }
  if (r.LineBreakBefore(next)) return false;
  if (r.Is(next, "=") || r.Is(next, "->")) {
    out.className = ClassOfLiteral(r, next + 1);
  } else if (r.Is(next, ".") || r.Is(next, "as")) {
    if (next + 1 < end && r.IsClass(next + 1, StyleClass::Default)) out.className = std::string(r.Text(next + 1));
  } else if (r.IsClass(next, StyleClass::String) || r.IsClass(next, StyleClass::Number)) {
    out.className = ClassOfLiteral(r, next);
  } else {
    return false;
  }
  out.end = r.pieces[name].start + r.pieces[name].length;
  r.at = next;
  return true;
}

// The definitions among the pieces from r.at to `end`, the first of each name.
std::vector<Definition> ReadBlock(Reader& r, std::size_t end) {
  std::vector<Definition> found;
  while (r.at < end) {
    const std::size_t i = r.at;
    if (r.IsClass(i, StyleClass::Default) && StartsStatement(r, i)) {
      Definition definition;
      if (ReadDefinition(r, end, definition)) {
        bool known = false;
        for (const Definition& earlier : found) known = known || earlier.name == definition.name;
        if (!known) found.push_back(std::move(definition));
        continue;
      }
    }
    // Any other bracket's contents (a function call, a control's block)
    // define nothing at this level.
    if (r.IsClass(i, StyleClass::Bracket) && (r.Is(i, "(") || r.Is(i, "[") || r.Is(i, "{"))) {
      r.at = r.AfterBrackets(i);
      continue;
    }
    r.at = i + 1;
  }
  return found;
}

bool IsNameWord(std::string_view text) {
  return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_' ||
                           static_cast<unsigned char>(text[0]) >= 0xC0);
}

// The plain string arguments of every #include or #inc form.
std::vector<std::string> ReadIncludes(const Reader& r) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i + 1 < r.pieces.size(); ++i) {
    if (!(r.Is(i, "#include") || r.Is(i, "#inc")) || !r.Is(i + 1, "(")) continue;
    const std::size_t after = r.AfterBrackets(i + 1);
    for (std::size_t j = i + 2; j + 1 < after; ++j) {
      std::string_view text = r.Text(j);
      if (r.IsClass(j, StyleClass::String) && text.size() >= 2 && text.back() == '"')
        files.emplace_back(text.substr(1, text.size() - 2));
    }
  }
  return files;
}

}  // namespace

Outline ReadOutline(const Document& document) {
  Reader reader{document, {}, 0};
  for (const SourcePiece& piece : zelmar::ClassifySource(document.text))
    if (piece.styleClass != StyleClass::Comment) reader.pieces.push_back(piece);
  ForgetError();
  Outline outline;
  // Names only: a Default piece is any other character too.
  for (SourcePiece& piece : reader.pieces)
    if (piece.styleClass == StyleClass::Default &&
        !IsNameWord(std::string_view(document.text).substr(piece.start, piece.length)))
      piece.styleClass = StyleClass::Operator;
  outline.definitions = ReadBlock(reader, reader.pieces.size());
  outline.includes = ReadIncludes(reader);
  return outline;
}

const Definition* FindDefinition(const std::vector<Definition>& definitions, std::string_view name) {
  for (const Definition& definition : definitions)
    if (definition.name == name) return &definition;
  for (const Definition& definition : definitions)
    if (const Definition* member = FindDefinition(definition.members, name)) return member;
  return nullptr;
}

}  // namespace zelmar_lsp
