// features.cpp - diagnostics, semantic tokens, hover, completion, symbols and
// definitions of one document, from the lexer, the generator's pieces, the
// document's outline and the library's tree and help.
#include "features.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "console/charset.h"
#include "frontend/char_class.h"
#include "frontend/vocabulary.h"
#include "lexing.h"
#include "library_lookup.h"
#include "outline.h"
#include "platform/text_file.h"
#include "semantic_tokens.h"

namespace zelmar_lsp {

namespace {

// The protocol's numbers for the kinds used here.
constexpr int kSeverityError = 1;
constexpr int kSymbolClass = 5, kSymbolMethod = 6, kSymbolNamespace = 3, kSymbolFunction = 12, kSymbolVariable = 13,
              kSymbolField = 8;
constexpr int kItemMethod = 2, kItemFunction = 3, kItemVariable = 6, kItemClass = 7, kItemModule = 9, kItemKeyword = 14,
              kItemConstant = 21;
// How deep includes of includes are followed for definitions.
constexpr int kIncludeDepth = 8;
// 16 shifted by 20 bits is 16,777,216 bytes, or 16 MiB.
constexpr std::uintmax_t kMostIncludeBytes = std::uintmax_t{16} << 20;

Json PositionJson(Position position) { return {{"line", position.line}, {"character", position.character}}; }

// `end` is one past the last character. Both offsets must belong to the text of the document
// passed in: a place in an include needs the include's document.
Json RangeJson(const Document& document, std::size_t start, std::size_t end) {
  return {{"start", PositionJson(PositionOf(document, start))}, {"end", PositionJson(PositionOf(document, end))}};
}

// The texts are kept in Latin-1, but JSON strings must be UTF-8, so names and source lines pass
// through here on their way out.
std::string Utf8(std::string_view latin1) { return zelmar::Latin1ToUtf8(latin1); }

bool IsPathChar(char c) { return zelmar::IsNameChar(c) || c == '\\' || c == ':'; }

// The word of names and separators under or before the cursor.
struct Word {
  std::size_t start = 0;                      // its first character
  std::size_t end = 0;                        // one past its last
  std::string text;                           // Latin-1
  std::size_t separator = std::string::npos;  // index in `text` of its last "\" or ":"
  // For "a\b:c" the separator is the ":" at index 3, Last() is "c" and Head() is "a\b". After a
  // trailing separator Last() is empty, which completion takes as no letters typed yet.
  std::string Last() const { return separator == std::string::npos ? text : text.substr(separator + 1); }
  std::string Head() const { return separator == std::string::npos ? std::string() : text.substr(0, separator); }
  char SeparatorChar() const { return separator == std::string::npos ? '\0' : text[separator]; }
};

// Going back, the word crosses separators; going forward, it takes name characters alone and stops
// at a separator. In "Foo\Bar:Baz" with the cursor at 5, throughName gives "Foo\Bar", and without
// it the word is "Foo\B", just what stands before the cursor.
Word WordAt(const Document& document, std::size_t offset, bool throughName) {
  const std::string& text = document.text;
  Word word;
  word.end = offset;
  if (throughName)
    while (word.end < text.size() && zelmar::IsNameChar(text[word.end])) ++word.end;
  word.start = offset;
  while (word.start > 0 && IsPathChar(text[word.start - 1])) --word.start;
  word.text = text.substr(word.start, word.end - word.start);
  word.separator = word.text.find_last_of("\\:");
  return word;
}

// A document file and its outline, for the include chain.
struct Source {
  Document document;
  Outline outline;
};

// Only regular files of a script's size are read for definitions: a device
// or a pipe named in an include would block or never end.
bool IsReadableScript(const std::string& path) {
  std::error_code error;
  // The error_code forms report a failure instead of throwing. The size is asked for after the
  // file is known to be regular, and a failed file_size() returns the largest value, which also
  // misses the limit.
  return std::filesystem::is_regular_file(path, error) &&
         std::filesystem::file_size(path, error) <= kMostIncludeBytes && !error;
}

// The files the document includes, and theirs, each read once.
std::vector<Source> IncludedSources(const Document& document, const Outline& outline) {
  // Works level by level: one round reads the files named by the round before, for at most 8
  // rounds. The result therefore lists nearer includes before deeper ones, and FindAnywhere()
  // prefers them in that order.
  std::vector<Source> sources;
  // Starting with the document's own path keeps an include that leads back to it from being read
  // from disk beside the open text.
  std::set<std::string> seen{document.path};
  // The folder travels with the names because a relative include is looked up from the folder of
  // the file that names it.
  std::vector<std::pair<std::string, std::vector<std::string>>> pending{{document.folder, outline.includes}};
  for (int depth = 0; depth < kIncludeDepth && !pending.empty(); ++depth) {
    std::vector<std::pair<std::string, std::vector<std::string>>> next;
    for (const auto& [folder, names] : pending) {
      for (const std::string& name : names) {
        std::filesystem::path path(name);
        // With no folder known, a relative name stays relative and is opened from the process's
        // current directory.
        if (path.is_relative() && !folder.empty()) path = std::filesystem::path(folder) / path;
        // "a/../b" and "b" become the same text here, so `seen` catches both. Symbolic links are
        // not resolved.
        std::string full = path.lexically_normal().string();
        // The path is recorded before the file is tested, so one that can not be read is not tried
        // again when another file includes it.
        if (!seen.insert(full).second || !IsReadableScript(full)) continue;
        std::string text;
        zelmar::OutsideLatin1 bad{};
        // An include that can not be read just adds no definitions; the request goes on with the
        // rest.
        if (zelmar::ReadSourceFile(full.c_str(), text, bad) != zelmar::SourceFile::Read) continue;
        Source source{SourceDocument(full, std::move(text)), {}};
        source.outline = ReadOutline(source.document);
        // The folder and the includes are copied into the next round here, since the following
        // line moves `source` away.
        next.emplace_back(source.document.folder, source.outline.includes);
        sources.push_back(std::move(source));
      }
    }
    pending = std::move(next);
  }
  return sources;
}

// A definition found in the document or an include, with where it is.
struct Found {
  // Both pointers are borrowed from the caller's document, outline and include list, so those must
  // outlive the result and stay unchanged. A null definition means nothing was found.
  const Document* document = nullptr;
  const Definition* definition = nullptr;
};

// The document's own definitions win over those of includes, and among includes the first match is
// taken.
Found FindAnywhere(const Document& document, const Outline& outline, const std::vector<Source>& includes,
                   std::string_view name) {
  if (const Definition* definition = FindDefinition(outline.definitions, name)) return {&document, definition};
  for (const Source& source : includes)
    if (const Definition* definition = FindDefinition(source.outline.definitions, name))
      return {&source.document, definition};
  return {};
}

// The class of what stands before a ":" (empty `head`: a literal or a
// bracket ends there): a builtin class's name, a document class's name, or
// "" when it cannot be told.
std::string ClassBefore(const Document& document, const Word& word, const Outline& outline,
                        const std::vector<Source>& includes) {
  // In "a\b:c" the head is "a\b". The tries run from sure to less sure: a literal, a library
  // variable, then a definition in the document or its includes.
  const std::string head = word.Head();
  // The word stops at a quote, since that is no path character: for a ":" straight after a closing
  // quote the head is empty and the character before the word is the quote.
  if (head.empty()) return word.start > 0 && document.text[word.start - 1] == '"' ? "string" : "";
  // "12" is an integer; "12a" starts like a number but is none, and its class stays unknown.
  if (zelmar::IsDigit(head[0])) return head.find_first_not_of("0123456789") == std::string::npos ? "integer" : "";
  if (std::string cls = ClassOfLibraryVariable(head); !cls.empty()) return cls;
  // Definitions are looked up by plain name, so just the last part of the head counts: "a\b" is
  // searched as "b".
  const std::size_t cut = head.find_last_of("\\:");
  const Found found = FindAnywhere(document, outline, includes, cut == std::string::npos ? head : head.substr(cut + 1));
  if (!found.definition || found.definition->className.empty()) return {};
  // When the definition's class is no builtin one, its name is returned as written, for the
  // callers to look up among the document's classes.
  const std::string builtin = BuiltinClassName(found.definition->className);
  return builtin.empty() ? found.definition->className : builtin;
}

std::string DefinitionText(const Found& found, const Document& document) {
  const Position at = PositionOf(*found.document, found.definition->nameStart);
  std::string_view line = LineText(*found.document, at.line);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  std::string where = found.document == &document ? "line " + std::to_string(at.line + 1)
                                                  : std::filesystem::path(found.document->path).filename().string() +
                                                        ":" + std::to_string(at.line + 1);
  return Utf8(line) + "\n\nDefined at " + where;
}

// `from` sets where the highlight begins: callers pass the start of the last name to leave out the
// path before it, or one place before the word to take in its "#".
Json HoverJson(const Document& document, const Word& word, std::size_t from, const std::string& text) {
  return {{"contents", {{"kind", "plaintext"}, {"value", text}}}, {"range", RangeJson(document, from, word.end)}};
}

std::string HelpShown(const HelpText& help) { return help.path + "\n\n" + help.description; }

// The edit names the exact range to replace, so the editor need not guess where the word begins.
// After "Foo\Ba" the range covers "Ba" and the path before it stays.
Json CompletionItem(const Document& document, std::string_view name, int kind, std::size_t from, std::size_t to,
                    const std::string& detail = {}) {
  Json item = {{"label", Utf8(name)},
               {"kind", kind},
               {"textEdit", {{"range", RangeJson(document, from, to)}, {"newText", Utf8(name)}}}};
  if (!detail.empty()) item["detail"] = detail;
  return item;
}

int ItemKind(MemberKind kind, bool method) {
  switch (kind) {
    case MemberKind::Group: return kItemModule;
    case MemberKind::Function: return method ? kItemMethod : kItemFunction;
    case MemberKind::Variable: return kItemVariable;
    // A member of no known kind is offered as a variable, by the return below.
    case MemberKind::Other: break;
  }
  return kItemVariable;
}

int ItemKind(DefinitionKind kind) {
  switch (kind) {
    case DefinitionKind::Function: return kItemFunction;
    case DefinitionKind::Class: return kItemClass;
    case DefinitionKind::Group: return kItemModule;
    case DefinitionKind::Variable: return kItemVariable;
  }
  return kItemVariable;
}

// Adds each name once.
struct ItemList {
  // The first item with a given label stays and later ones are dropped, so the order of the Add()
  // calls decides whose kind and detail are shown.
  Json items = Json::array();
  std::set<std::string> names;
  void Add(Json item) {
    if (names.insert(item["label"].get<std::string>()).second) items.push_back(std::move(item));
  }
};

// An empty `start` lets every name through. functionsOnly is for names after a ":", where just the
// class's methods are wanted.
void AddDefinitions(ItemList& list, const Document& document, const std::vector<Definition>& definitions,
                    std::string_view start, std::size_t from, std::size_t to, bool functionsOnly) {
  for (const Definition& definition : definitions) {
    if (!definition.name.starts_with(start)) continue;
    if (functionsOnly && definition.kind != DefinitionKind::Function) continue;
    list.Add(CompletionItem(document, definition.name, ItemKind(definition.kind), from, to, "defined here"));
  }
}

int SymbolKind(DefinitionKind kind, bool member) {
  switch (kind) {
    case DefinitionKind::Function: return member ? kSymbolMethod : kSymbolFunction;
    case DefinitionKind::Class: return kSymbolClass;
    case DefinitionKind::Group: return kSymbolNamespace;
    case DefinitionKind::Variable: return member ? kSymbolField : kSymbolVariable;
  }
  return kSymbolVariable;
}

// Calls itself for the members of a definition with `members` set, which turns functions into
// methods and variables into fields.
Json SymbolsJson(const Document& document, const std::vector<Definition>& definitions, bool members) {
  Json symbols = Json::array();
  for (const Definition& definition : definitions) {
    // The protocol wants selectionRange inside range, so range is stretched to the name's end when
    // the definition's own end lies before it.
    const std::size_t nameEnd = definition.nameStart + definition.name.size();
    Json symbol = {{"name", Utf8(definition.name)},
                   {"kind", SymbolKind(definition.kind, members)},
                   {"range", RangeJson(document, definition.nameStart, std::max(definition.end, nameEnd))},
                   {"selectionRange", RangeJson(document, definition.nameStart, nameEnd)}};
    if (!definition.members.empty()) symbol["children"] = SymbolsJson(document, definition.members, true);
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

// A place an error names, as a location: relative names are the document's folder's.
Json PlaceLocation(const Document& document, const RelatedPlace& place) {
  // The document's own uri stands unless the place names another file. An empty path, the
  // document's path, a name with "://" in it and one starting with "<" all keep it.
  std::string uri = document.uri;
  if (!place.path.empty() && place.path != document.path && place.path.find("://") == std::string::npos &&
      place.path.front() != '<') {
    std::filesystem::path path(place.path);
    if (path.is_relative() && !document.folder.empty()) path = std::filesystem::path(document.folder) / path;
    uri = UriOfPath(path.lexically_normal().string());
  }
  // A place carries a line but no column, so the location is an empty range at the line's start.
  const Json at = PositionJson({place.line, 0});
  return {{"uri", uri}, {"range", {{"start", at}, {"end", at}}}};
}

}  // namespace

Json ServerCapabilities() {
  // Change kind 1 asks the editor for the whole text at each change, which is the form
  // MakeDocument() takes. The trigger characters are the two separators, so completion opens as
  // soon as one is typed. Encoded tokens refer to their types by index in the legend, so its order
  // must match the encoder's.
  return {{"textDocumentSync", {{"openClose", true}, {"change", 1}}},
          {"hoverProvider", true},
          {"completionProvider", {{"triggerCharacters", {"\\", ":"}}}},
          {"documentSymbolProvider", true},
          {"definitionProvider", true},
          {"semanticTokensProvider",
           {{"legend", {{"tokenTypes", TokenTypeNames()}, {"tokenModifiers", Json::array()}}}, {"full", true}}}};
}

Json Diagnostics(const Document& document) {
  // At most one problem is reported. With none the list is still sent, empty, because that is what
  // makes the editor drop the marks it showed before.
  Json diagnostics = Json::array();
  if (const std::optional<LexProblem> problem = LexDocument(document)) {
    const std::string_view line = LineText(document, problem->line);
    // The mark leaves out the indentation: "  foo" is marked from 2 to 5. On a blank line nothing
    // is found, and std::min turns npos into the line's length, giving an empty range.
    const std::size_t first = std::min(line.find_first_not_of(" \t"), line.size());
    Json diagnostic = {{"range",
                        {{"start", PositionJson({problem->line, static_cast<int>(first)})},
                         {"end", PositionJson({problem->line, static_cast<int>(line.size())})}}},
                       {"severity", kSeverityError},
                       {"source", "zelmar"},
                       {"message", problem->message}};
    Json related = Json::array();
    for (const RelatedPlace& place : problem->places)
      related.push_back({{"location", PlaceLocation(document, place)}, {"message", place.note}});
    if (!related.empty()) diagnostic["relatedInformation"] = std::move(related);
    diagnostics.push_back(std::move(diagnostic));
  }
  return {{"uri", document.uri}, {"diagnostics", std::move(diagnostics)}};
}

Json SemanticTokens(const Document& document) { return {{"data", EncodeSemanticTokens(document)}}; }

// The name is looked for in turn as a "#" symbol, as a method after ":", and as a plain name or
// path. A null result tells the editor there is nothing to show.
Json Hover(const Document& document, Position position) {
  const Word word = WordAt(document, OffsetOf(document, position), true);
  if (word.text.empty()) return nullptr;
  // The separator counts from the word's start: for "a\bc" starting at offset 10 it is 1, so the
  // last name starts at 10 + 1 + 1 = 12.
  const std::size_t lastStart = word.separator == std::string::npos ? word.start : word.start + word.separator + 1;
  // Handled before the outline is built, as a "#" symbol needs neither the document's definitions
  // nor its includes.
  if (word.start > 0 && document.text[word.start - 1] == '#' && word.separator == std::string::npos) {
    const HelpText help = HelpForSymbol(word.text);
    return help.description.empty() ? Json(nullptr) : HoverJson(document, word, word.start - 1, HelpShown(help));
  }
  const Outline outline = ReadOutline(document);
  const std::vector<Source> includes = IncludedSources(document, outline);
  if (word.SeparatorChar() == ':') {
    const std::string cls = ClassBefore(document, word, outline, includes);
    const Found found = FindAnywhere(document, outline, includes, cls);
    // Another kind of definition with the same name is passed over. When the class is found but
    // lacks the method, the search goes on to the library's help below.
    if (found.definition && found.definition->kind == DefinitionKind::Class) {
      const Definition* method = FindDefinition(found.definition->members, word.Last());
      if (method) return HoverJson(document, word, lastStart, DefinitionText({found.document, method}, document));
    }
    const HelpText help = HelpForMethod(BuiltinClassName(cls), word.Last());
    return help.description.empty() ? Json(nullptr) : HoverJson(document, word, lastStart, HelpShown(help));
  }
  // A plain name is sought in the document and its includes before the library, so a script's own
  // definition hides library help of the same name. For a path the library comes first.
  if (word.separator == std::string::npos) {
    const Found found = FindAnywhere(document, outline, includes, word.text);
    if (found.definition) return HoverJson(document, word, word.start, DefinitionText(found, document));
  }
  const HelpText help = HelpForPath(word.text);
  if (!help.description.empty()) return HoverJson(document, word, lastStart, HelpShown(help));
  // A member of a group the document defines.
  const Found found = FindAnywhere(document, outline, includes, word.Last());
  if (found.definition) return HoverJson(document, word, lastStart, DefinitionText(found, document));
  return nullptr;
}

Json Completion(const Document& document, Position position) {
  const std::size_t offset = OffsetOf(document, position);
  // The word ends at the cursor, so anything after the cursor is neither matched nor replaced.
  const Word word = WordAt(document, offset, false);
  const std::size_t from = word.separator == std::string::npos ? word.start : word.start + word.separator + 1;
  const std::string last = word.Last();
  ItemList list;
  // After "#" nothing but the pre symbols is offered, and the outline and the includes are not
  // read.
  if (word.start > 0 && document.text[word.start - 1] == '#' && word.separator == std::string::npos) {
    for (const Member& member : PreSymbols(last))
      list.Add(CompletionItem(document, member.name, kItemConstant, from, offset, "pre"));
    return list.items;
  }
  const Outline outline = ReadOutline(document);
  const std::vector<Source> includes = IncludedSources(document, outline);
  if (word.SeparatorChar() == ':') {
    const std::string cls = ClassBefore(document, word, outline, includes);
    const Found found = FindAnywhere(document, outline, includes, cls);
    if (found.definition && found.definition->kind == DefinitionKind::Class) {
      // A class of the document offers its functions alone; its variables and nested definitions
      // are left out after ":".
      AddDefinitions(list, document, found.definition->members, last, from, offset, true);
    } else if (ClassOfLibraryVariable(word.Head()).empty() || !BuiltinClassName(cls).empty()) {
      // Taken for a builtin class, and also when the head is no library variable and its class
      // could not be told.
      for (const Member& member : ClassMethods(BuiltinClassName(cls), last))
        list.Add(CompletionItem(document, member.name, ItemKind(member.kind, true), from, offset, cls));
    } else {
      // Reached when the head is a library variable whose class is not builtin: the whole word,
      // head and ":" included, is then completed as a library path.
      for (const Member& member : CompletePath(word.text))
        list.Add(CompletionItem(document, member.name, ItemKind(member.kind, true), from, offset));
    }
    return list.items;
  }
  // Library names are added first, then the document's, the includes' and last the keywords. As
  // ItemList keeps the first of equal labels, a name known to the library appears with the
  // library's kind.
  for (const Member& member : CompletePath(word.text))
    list.Add(CompletionItem(document, member.name, ItemKind(member.kind, false), from, offset));
  if (word.separator == std::string::npos) {
    AddDefinitions(list, document, outline.definitions, last, from, offset, false);
    for (const Source& source : includes)
      AddDefinitions(list, document, source.outline.definitions, last, from, offset, false);
    for (std::string_view keyword : zelmar::KeywordTable)
      if (keyword.starts_with(last)) list.Add(CompletionItem(document, keyword, kItemKeyword, from, offset));
  } else {
    // The members of a group the document defines.
    const std::string head = word.Head();
    // As in ClassBefore(), the group is looked up by the last part of the head, so "a\b\" offers
    // the members of the "b" that is found first.
    const std::size_t cut = head.find_last_of("\\:");
    const Found found =
        FindAnywhere(document, outline, includes, cut == std::string::npos ? head : head.substr(cut + 1));
    if (found.definition) AddDefinitions(list, document, found.definition->members, last, from, offset, false);
  }
  return list.items;
}

Json DocumentSymbols(const Document& document) {
  return SymbolsJson(document, ReadOutline(document).definitions, false);
}

Json GoToDefinition(const Document& document, Position position) {
  const Word word = WordAt(document, OffsetOf(document, position), true);
  if (word.text.empty()) return nullptr;
  const Outline outline = ReadOutline(document);
  const std::vector<Source> includes = IncludedSources(document, outline);
  // Just the last name is searched, whatever path stands before it. A name with no definition in
  // the document or its includes, such as one known to the library alone, has no place to go to
  // and gives null.
  const Found found = FindAnywhere(document, outline, includes, word.Last());
  if (!found.definition) return nullptr;
  const std::size_t start = found.definition->nameStart;
  // The uri and the range both come from the document the definition was found in; its offsets
  // would give wrong lines if measured in the open one.
  return {{"uri", found.document->uri},
          {"range", RangeJson(*found.document, start, start + found.definition->name.size())}};
}

}  // namespace zelmar_lsp
