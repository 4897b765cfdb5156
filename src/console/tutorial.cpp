// tutorial.cpp - playing tutorial files on the console.
#include "console/tutorial.h"

#include <string_view>

#include "api/execute.h"
#include "console/console.h"
#include "console/console_state.h"
#include "console/dialogs.h"
#include "console/ide_commands.h"
#include "console/options.h"
#include "console/user_options.h"
#include "core/error.h"
#include "core/sandbox.h"
#include "eval/evaluator.h"
#include "platform/home.h"
#include "platform/interrupt.h"
#include "platform/key_poll.h"
#include "platform/pause.h"
#include "platform/terminal.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

constexpr int kEnterKey = 13;
constexpr int kLineFeedKey = 10;  // Enter, as a terminal in key mode delivers it
constexpr int kPollMilliseconds = 16;

// The lines of a file's text; a line ends at CR LF, CR or LF.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool Next(std::string& line) {
    if (at_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", at_);
    if (end == std::string_view::npos) end = text_.size();
    line.assign(text_.substr(at_, end - at_));
    const bool crlf = text_.substr(end).starts_with("\r\n");
    at_ = end == text_.size() ? end : end + (crlf ? 2 : 1);
    return true;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

std::string TutorialFolder() { return HomePath("Tutorials/" + UserLanguage()); }

void ShowTitle(LineReader& lines) {
  ConsoleSeparator();
  std::string title;
  lines.Next(title);
  ConsoleLine(LineKind::Heading, "< " + title + " >", 0);
}

// False when Ctrl-C ended a wait.
bool ShowCode(LineReader& lines) {
  std::string line;
  while (lines.Next(line) && line != "#ENDCODE") {
    ConsoleLine(LineKind::Plain, line, 2);
    if (!WaitForEnter()) return false;
  }
  return true;
}

// Runs the block up to "#ENDEXECUTE"; a block cut off by the end of the file
// is not run. False when the run raised an error.
bool RunBlock(LineReader& lines) {
  std::string code, line;
  bool first = true;
  while (lines.Next(line)) {
    if (line == "#ENDEXECUTE") {
      {
        TextSource source(kConsoleSourceName);
        ExecuteCommands(code.c_str(), nullptr, false);
      }
      // A break or end inside the block ends the block, not what follows it.
      BreakCount = 0;
      return !ErrorPending;
    }
    if (!first) code += "\r\n";
    code += line;
    first = false;
  }
  return true;
}

}  // namespace

bool WaitForEnter() {
  if (TheConsole.input || !StdinIsTerminal()) {
    const bool ended = TheConsole.input ? TheConsole.input->empty() : ConsoleInputEnded();
    if (ended) return true;
    OpenConsole();
    ConsoleReadLine();
    return !ConsoleInputInterrupted();
  }
  KeyPolling keys;
  while (!TakeInterrupt()) {
    const int key = keys.Poll();
    if (key == kEnterKey || key == kLineFeedKey || key == -2) return true;
    PauseMilliseconds(kPollMilliseconds);
  }
  return false;
}

void RunTutorial(const std::string& path) {
  std::string text;
  if (!ReadBinaryFile(path.c_str(), text)) {
    RaiseError("Can not open the tutorial: \"" + path + "\"");
    return;
  }
  LineReader lines(text);
  std::string line;
  while (lines.Next(line)) {
    if (line == "#TITLE") {
      ShowTitle(lines);
    } else if (line == "#CODE") {
      if (!ShowCode(lines)) break;
    } else if (line == "#EXECUTE") {
      if (!RunBlock(lines)) break;
    } else if (line == "#STOP") {
      if (!WaitForEnter()) break;  // Ctrl-C ends the tutorial
    } else if (line == "#SPACE") {
      ConsoleLine(LineKind::Plain, "", 1);
    } else if (!line.empty()) {
      ConsoleLine(LineKind::Plain, line, 1);
    }
  }
  ConsoleSeparator();
}

void TutorialCommand() {
  if (RefusedInSandbox(SandboxDialogs, "showing a file box")) return;
  std::vector<std::string> chosen = ActiveDialogs().OpenFiles("Tutorial", TutorialFolder(), "*.txt", false);
  if (chosen.empty()) return;
  RunTutorial(chosen.front());
  ReportError();
}

std::string TutorialFileFor(std::string_view name) {
  std::string given(name);
  std::string text;
  if (ReadBinaryFile(given.c_str(), text) || name.starts_with('/')) return given;
  for (const std::string& candidate : {TutorialFolder() + "/" + given, TutorialFolder() + "/" + given + ".txt"})
    if (ReadBinaryFile(candidate.c_str(), text)) return candidate;
  return given;
}

void NamedTutorialCommand(std::string_view name) {
  // As the tutorial box is in the sandbox, so is a lesson named on the line.
  if (!RefusedInSandbox(SandboxFiles, "reading the tutorial \"" + FileArgument(name) + "\""))
    RunTutorial(TutorialFileFor(FileArgument(name)));
  ReportError();
}

// Only a person at a terminal is greeted: input from a pipe or a file drives
// the Console-IDE with statements, which a tutorial would eat. The greeting
// is given once: the user's options file then says New = 0.
void StartTutorial() {
  if (!ConsoleInputIsInteractive() || !TakeNewUserFlag()) return;
  RunTutorial(TutorialFolder() + "/start.txt");
  ReportError();
  RememberTourGiven();
}

}  // namespace zelmar
