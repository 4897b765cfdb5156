// outline.h - what a document defines, read from its pieces without running
// anything: functions, classes, groups and variables, and the files it
// includes.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "document.h"

namespace zelmar_lsp {

enum class DefinitionKind { Function, Class, Group, Variable };

struct Definition {
  std::string name;  // Latin-1, as in the text
  DefinitionKind kind;
  std::size_t nameStart;            // offset of the name in the document's text
  std::size_t end;                  // one past the definition's last character
  std::string className;            // a variable's class when the text gives it (x.int, x = "a": string)
  std::vector<Definition> members;  // of a class or group: its functions, groups and variables
};

struct Outline {
  std::vector<Definition> definitions;  // at top level, each with its members
  std::vector<std::string> includes;    // the file names of #include forms written as plain strings
};

Outline ReadOutline(const Document& document);

// The first definition named `name`, at any depth; null when none.
const Definition* FindDefinition(const std::vector<Definition>& definitions, std::string_view name);

}  // namespace zelmar_lsp
