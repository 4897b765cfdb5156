// ide_commands.h - the Console-IDE's own dot-commands: help, execute, compile, clear.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// Adds the rows "help", "execute"/"exec", "compile"/"cmp" and "clear"/"c" to
// the command table; called once when the library starts. Execute and
// compile also take one file on the command's line (".execute x.zs"),
// relative to the working directory, instead of asking for files.
void InstallIdeCommands();

// The scripts chosen in the file box titled "Execute" (any file, several at
// once), in the box's order; none when it was cancelled.
std::vector<std::string> ChooseScriptFiles();
// The file a command's argument names: the argument, without the double
// quotes around it when it has them (they may hold a name with blanks at its ends).
std::string FileArgument(std::string_view argument);
// The name after the last slash of a path.
std::string_view FilePart(std::string_view path);
// The path up to the first dot of its file part (all of it when there is
// none), then `extension`: the files written beside a source.
std::string BesideSource(std::string_view source, std::string_view extension);
// The token file a source is compiled to: the path up to the first dot of its
// file part (all of it when there is none), then ".zrt".
std::string TokenFileFor(std::string_view source);
// The arguments the console host program gets to run a script, or to compile
// it to its token file.
std::vector<std::string> RunArguments(std::string_view script);
std::vector<std::string> CompileArguments(std::string_view source);

}  // namespace zelmar
