// library_lookup.h - what the library's own tree and help say about the
// names a document uses: descriptions for hover, members for completion.
// Looks only: nothing is defined, run or changed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelmar_lsp {

// A described object: its path in the tree and its help text (UTF-8).
struct HelpText {
  std::string path;
  std::string description;
};

// The help of the object a backslash path names (Latin-1), as the about
// command finds it (from main, searching outward); empty when none.
HelpText HelpForPath(std::string_view path);
// The help of a preprocessor symbol (the name after "#").
HelpText HelpForSymbol(std::string_view name);
// The help of a method of a class ("string", "int", ...; empty: the first
// builtin class that describes a method so named).
HelpText HelpForMethod(std::string_view className, std::string_view method);

// The builtin class a class name or short form names ("int" -> "integer"),
// or "" when it names none.
std::string BuiltinClassName(std::string_view name);
// The class of the value a library variable holds, when `path` names one.
std::string ClassOfLibraryVariable(std::string_view path);

// What kind of object a completion offers.
enum class MemberKind { Group, Function, Variable, Other };
struct Member {
  std::string name;  // Latin-1
  MemberKind kind;
};

// The members that complete the last part of `path` (Latin-1: names with
// backslashes and colons), as the console's TAB completes it.
std::vector<Member> CompletePath(std::string_view path);
// The preprocessor's symbols (children of pre) that start with `start`.
std::vector<Member> PreSymbols(std::string_view start);
// The methods of a builtin class that start with `start`; the special
// methods only when `start` begins with "_". An empty class: of all of them.
std::vector<Member> ClassMethods(std::string_view className, std::string_view start);

}  // namespace zelmar_lsp
