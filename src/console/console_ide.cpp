// console_ide.cpp - the Console-IDE's command table and start actions, kept
// for the tools that add rows; the loop itself runs nothing yet.
#include "console/console_ide.h"

#include <string>
#include <utility>
#include <vector>

namespace zelmar {

namespace {

std::vector<std::pair<std::string, IdeAction>>& Commands() {
  static std::vector<std::pair<std::string, IdeAction>> rows;
  return rows;
}

std::vector<IdeAction>& StartActions() {
  static std::vector<IdeAction> actions;
  return actions;
}

}  // namespace

void AddIdeCommand(std::string_view word, IdeAction action) { Commands().emplace_back(word, action); }

void AddIdeStartAction(IdeAction action) { StartActions().push_back(action); }

void ConsoleIDE() {}

}  // namespace zelmar
