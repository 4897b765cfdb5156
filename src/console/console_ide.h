// console_ide.h - the Console-IDE: the interactive loop, its dot-commands and start actions.
#pragma once
#include <string_view>

namespace zelmar {

// What a dot-command or a start action does; errors it leaves pending are
// reported by the loop.
using IdeAction = void (*)();
// What a command does with the argument typed after its word on the same
// line (instead of asking for it).
using IdeArgumentAction = void (*)(std::string_view argument);

// Adds a row to the command table: the word after the dot, compared byte for
// byte with the rest of the typed line. A row with `withArgument` also takes
// a line made of the word, blanks and an argument that is not empty: the
// argument (without the blanks around it) goes to `withArgument`. The tools
// (help, tutorials, HTML) add their rows when the library starts, before any
// Console-IDE runs. A word added again takes the new actions.
void AddIdeCommand(std::string_view word, IdeAction action, IdeArgumentAction withArgument = nullptr);
// Adds an action run when the Console-IDE starts, after its banner and
// separator, in the order added (the start tutorial of a new user is one).
void AddIdeStartAction(IdeAction action);
// Drops every command and start action (a shutdown; the start adds them again).
void ForgetIdeCommands();

// The interactive loop: statements typed run in main, dot-commands run their
// action, until a statement runs `end`.
void ConsoleIDE();

}  // namespace zelmar
