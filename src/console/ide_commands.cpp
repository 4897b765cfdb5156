// ide_commands.cpp - the Console-IDE's own dot-commands: the summary, running
// and compiling scripts in the console host program, and clearing the screen.
#include "console/ide_commands.h"

#include <string>

#include "console/console.h"
#include "console/console_ide.h"
#include "console/dialogs.h"
#include "core/sandbox.h"
#include "platform/host_program.h"
#include "platform/process.h"

namespace zelmar {

namespace {

void Help() {
  ConsoleLine(LineKind::Plain, "Each command starts with a dot!", 0);
  for (const char* line :
       {"execute    : Execute scripts in new zelmar instances", "html       : Generate sytax-hilighted scripts",
        "tutorial   : Open and start a tutorial", "about      : Display the description of a specified object",
        "htmlconfig : Configure html-generator styles for tags", "clear      : Clear the whole console buffer"}) {
    ConsoleLine(LineKind::ListItem, line, 0);
  }
}

// Starts the console host program with the arguments and waits for it; the
// Status lines are written whether it could be started or not (an Error line
// between them tells when it could not). The first one
// comes just before the start, so the program's own output always follows it.
// False when the sandbox refuses programs: nothing is started and the
// refusal is pending.
bool RunHostProgram(std::vector<std::string> arguments, const std::string& startedLine) {
  if (RefusedInSandbox(SandboxPrograms, "starting the program \"zelmar\"")) return false;
  ConsoleLine(LineKind::Status, startedLine, 0);
  const std::string& program = ConsoleHostProgram();
  int32_t handle = program.empty() ? 0 : StartProgramWith(program.c_str(), std::move(arguments));
  if (handle)
    AwaitProgram(handle);
  else
    ConsoleLine(LineKind::Error, "The program \"zelmar\" could not be started.", 0);
  ConsoleLine(LineKind::Status, "Finished.", 0);
  EndProgram(handle);
  return true;
}

// Each gives false when the rest of a choice should not follow: a refusal
// is told once, not once a file.
bool ExecuteScript(const std::string& file) {
  return RunHostProgram(RunArguments(file), "\"" + std::string(FilePart(file)) + "\" started.");
}

bool CompileScript(const std::string& file) {
  // A token file chosen as the source would be written over by its own tokens.
  if (TokenFileFor(file) == file) {
    ConsoleLine(LineKind::Error, "\"" + std::string(FilePart(file)) + "\" is a token file already.", 0);
    return true;
  }
  return RunHostProgram(CompileArguments(file), "Generate \"" + std::string(FilePart(file)) + "\" as token file.");
}

void ExecuteScripts() {
  for (const std::string& file : ChooseScriptFiles())
    if (!ExecuteScript(file)) break;
}
void ExecuteNamedScript(std::string_view argument) { ExecuteScript(FileArgument(argument)); }

void CompileScripts() {
  for (const std::string& file : ChooseScriptFiles())
    if (!CompileScript(file)) break;
}
void CompileNamedScript(std::string_view argument) { CompileScript(FileArgument(argument)); }

}  // namespace

std::vector<std::string> ChooseScriptFiles() {
  if (RefusedInSandbox(SandboxDialogs, "showing a file box")) return {};
  return ActiveDialogs().OpenFiles("Execute", "", "*.*", true);
}

std::string FileArgument(std::string_view argument) {
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
    argument = argument.substr(1, argument.size() - 2);
  return std::string(argument);
}

std::string_view FilePart(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string BesideSource(std::string_view source, std::string_view extension) {
  const size_t partStart = source.size() - FilePart(source).size();
  const size_t dot = source.find('.', partStart);
  return std::string(source.substr(0, dot)) + std::string(extension);
}

std::string TokenFileFor(std::string_view source) { return BesideSource(source, ".zrt"); }

// A path that begins with "-" is given as "./-..." so that it is not read as an option.
static std::string AsArgument(std::string_view path) { return (path.starts_with('-') ? "./" : "") + std::string(path); }

std::vector<std::string> RunArguments(std::string_view script) { return {AsArgument(script)}; }

std::vector<std::string> CompileArguments(std::string_view source) {
  return {"COMPILE", AsArgument(source), AsArgument(TokenFileFor(source))};
}

void InstallIdeCommands() {
  AddIdeCommand("help", Help);
  AddIdeCommand("execute", ExecuteScripts, ExecuteNamedScript);
  AddIdeCommand("exec", ExecuteScripts, ExecuteNamedScript);
  AddIdeCommand("compile", CompileScripts, CompileNamedScript);
  AddIdeCommand("cmp", CompileScripts, CompileNamedScript);
  AddIdeCommand("clear", ConsoleClear);
  AddIdeCommand("c", ConsoleClear);
}

}  // namespace zelmar
