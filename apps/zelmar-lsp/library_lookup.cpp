// library_lookup.cpp - help texts and members from the library's tree.
#include "library_lookup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "api/execute.h"
#include "console/charset.h"
#include "console/completion.h"
#include "console/help_index.h"
#include "core/error.h"
#include "core/list.h"
#include "core/object.h"
#include "core/value.h"
#include "frontend/vocabulary.h"
#include "lexing.h"

namespace zelmar_lsp {

namespace {

// The order matters when no class is given: HelpForMethod stops at the first class here that
// describes the method, and AddMethods keeps the first member found under a name.
constexpr std::array<std::string_view, 12> kBuiltinClasses = {"integer", "quad",   "float",   "double",
                                                              "bool",    "string", "queue",   "block",
                                                              "pointer", "object", "variant", "reference"};

// Exact, case-sensitive spellings. A class without an entry, such as "queue" or "block", is still
// found by BuiltinClassName's second pass over kBuiltinClasses.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kShortForms = {
    {{"int", "integer"}, {"i", "integer"},  {"f", "float"},       {"q", "quad"},      {"d", "double"},
     {"b", "bool"},      {"str", "string"}, {"s", "string"},      {"ptr", "pointer"}, {"p", "pointer"},
     {"var", "variant"}, {"v", "variant"},  {"ref", "reference"}, {"r", "reference"}, {"integer", "integer"},
     {"float", "float"}, {"quad", "quad"},  {"double", "double"}, {"bool", "bool"},   {"string", "string"}}};

// Only names and separators reach the resolver: nothing it reads can be a
// call, a literal or a preprocessor form.
bool IsPlainPath(std::string_view path) {
  // Resolve calls path.back() right after this check, so an empty path has to fail here.
  if (path.empty()) return false;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // The letters of Latin-1 above ASCII start at 0xC0. The cast to unsigned char keeps such bytes
    // from reaching isalnum as negative values.
    if (!(std::isalnum(byte) || byte >= 0xC0 || c == '_' || c == '\\' || c == ':' || c == '!' || c == '?' || c == '$'))
      return false;
  }
  return true;
}

// The object a plain path names, or null; raises nothing.
zelmar::Object* Resolve(std::string_view path) {
  if (!IsPlainPath(path) || path.back() == '\\' || path.back() == ':') return nullptr;
  // A keyword is no name: the resolver would read it as an empty path (main).
  for (std::size_t start = 0; start <= path.size();) {
    // Without a further separator find_first_of gives npos, which min turns into the path's size.
    // For "string\len" the parts are [0,6) and [7,10); start then becomes 11, past the size of 10,
    // and the loop ends.
    const std::size_t end = std::min(path.find_first_of("\\:", start), path.size());
    if (zelmar::FindKeyword(path.substr(start, end - start)) >= 0) return nullptr;
    start = end + 1;
  }
  // A view need not end in a null character, and the resolver is handed a C string.
  const std::string text(path);
  zelmar::Object* object =
      zelmar::ResolvePathText(text.c_str(), zelmar::Root.main, 2 /* SearchOutward */, nullptr, false);
  // A failed look-up may leave an error pending, which is dropped here so that a miss shows only
  // as null.
  ForgetError();
  return object;
}

// The help of a resolved object as UTF-8 with LF line ends. Both strings stay empty when the index
// has no description, and callers test for that.
HelpText Described(const zelmar::Object* object) {
  zelmar::FillHelpIndex();
  const std::string* description = zelmar::FindHelpDescription(object);
  if (!description) return {};
  std::string text = zelmar::Latin1ToUtf8(*description);
  // Each search starts from the beginning again, so "\r\r\n" shrinks to "\r\n" and then to "\n".
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  return {zelmar::Latin1ToUtf8(zelmar::ObjectPathText(object->primary())), text};
}

// Null is accepted because CompletePath passes on whatever Resolve gives, and that is null for a
// keyword, for example.
MemberKind KindOf(const zelmar::Object* object) {
  if (!object) return MemberKind::Other;
  object = object->primary();
  if (object->isGroup()) return MemberKind::Group;
  if (object->isFunction()) return MemberKind::Function;
  if (object->isVariable()) return MemberKind::Variable;
  return MemberKind::Other;
}

// Appends to what is already in members, so ClassMethods can call it for one class after another.
// Class "string" with start "le" completes the path "string\le".
void AddMethods(std::string_view className, std::string_view start, std::vector<Member>& members) {
  const std::string prefix = std::string(className) + "\\";
  for (const Member& member : CompletePath(prefix + std::string(start))) {
    if (member.name.starts_with("_") && !start.starts_with("_")) continue;
    // Only names are compared: a method that several classes share is listed once, with the kind
    // from the class added first.
    if (std::none_of(members.begin(), members.end(), [&](const Member& m) { return m.name == member.name; }))
      members.push_back(member);
  }
}

}  // namespace

HelpText HelpForPath(std::string_view path) {
  const zelmar::Object* object = Resolve(path);
  return object ? Described(object) : HelpText{};
}

// The name is looked up directly in pre, not through the path resolver, so separators are refused
// but keywords are not.
HelpText HelpForSymbol(std::string_view name) {
  if (!IsPlainPath(name) || name.find_first_of("\\:") != std::string_view::npos) return {};
  const zelmar::Object* object = zelmar::FindObject(zelmar::Root.pre, name);
  return object ? Described(object) : HelpText{};
}

HelpText HelpForMethod(std::string_view className, std::string_view method) {
  if (!className.empty()) return HelpForPath(std::string(className) + "\\" + std::string(method));
  for (std::string_view builtin : kBuiltinClasses) {
    HelpText help = HelpForPath(std::string(builtin) + "\\" + std::string(method));
    // A class that has the method but no description for it does not end the search.
    if (!help.description.empty()) return help;
  }
  return {};
}

std::string BuiltinClassName(std::string_view name) {
  for (auto [form, cls] : kShortForms)
    if (form == name) return std::string(cls);
  for (std::string_view cls : kBuiltinClasses)
    if (cls == name) return std::string(cls);
  return {};
}

// Empty when the path names no variable, or when the variable has no value or its value no class.
// The name is not limited to kBuiltinClasses.
std::string ClassOfLibraryVariable(std::string_view path) {
  const zelmar::Object* object = Resolve(path);
  if (!object || !object->primary()->isVariable()) return {};
  const zelmar::Value* value = object->primary()->variable()->value;
  if (!value || !value->cls) return {};
  return std::string(value->cls->nameText());
}

std::vector<Member> CompletePath(std::string_view path) {
  std::vector<Member> members;
  // An empty path is let through although IsPlainPath refuses it: it asks for completions with
  // nothing typed yet.
  if (!path.empty() && !IsPlainPath(path)) return members;
  const zelmar::Completions found = zelmar::CompleteObjectPath(zelmar::Latin1ToUtf8(path));
  for (const std::string& word : found.words) {
    const std::string latin1 = zelmar::Utf8ToLatin1(word);
    // The completer's words may carry their path: "string\len" is cut at 6 and listed as "len",
    // while the whole word is resolved to find its kind.
    const std::size_t cut = latin1.find_last_of("\\:");
    std::string name = cut == std::string::npos ? latin1 : latin1.substr(cut + 1);
    members.push_back({std::move(name), KindOf(Resolve(latin1))});
  }
  ForgetError();
  return members;
}

// Walks the children of pre directly; an empty start matches all of them.
std::vector<Member> PreSymbols(std::string_view start) {
  std::vector<Member> members;
  for (zelmar::Item* item = zelmar::Root.pre->group()->children->first; item; item = item->next) {
    const auto* object = static_cast<const zelmar::Object*>(item->data);
    if (object->nameText().starts_with(start)) members.push_back({std::string(object->nameText()), KindOf(object)});
  }
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.name < b.name; });
  return members;
}

std::vector<Member> ClassMethods(std::string_view className, std::string_view start) {
  std::vector<Member> members;
  if (!className.empty()) {
    AddMethods(className, start, members);
  } else {
    for (std::string_view builtin : kBuiltinClasses) AddMethods(builtin, start, members);
  }
  // Methods were appended class by class, so the merged list is put in name order only now.
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.name < b.name; });
  return members;
}

}  // namespace zelmar_lsp
