// terminal_dialogs.cpp - the message, input, file, colour and font boxes as
// marked console lines, for when no graphical dialogs are there.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/charset.h"
#include "console/completion.h"
#include "console/console.h"
#include "console/dialogs.h"
#include "console/style_colours.h"
#include "console/style_window_form.h"
#include "platform/folder_list.h"

namespace zelmar {

namespace {

// The word a button goes by, typed or shown.
std::string_view ButtonWord(int32_t code) {
  switch (code) {
    case IdCancel: return "Cancel";
    case IdAbort: return "Abort";
    case IdRetry: return "Retry";
    case IdIgnore: return "Ignore";
    case IdYes: return "Yes";
    case IdNo: return "No";
    default: return "OK";
  }
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The code of the button the answer names by its word or first letter (any
// case); the first button for an empty answer; 0 when it names none.
int32_t ChosenCode(std::span<const int32_t> buttons, std::string_view answer) {
  std::string lower = LowerCase(Trimmed(answer));
  if (lower.empty()) return buttons.front();
  for (int32_t code : buttons) {
    std::string word = LowerCase(ButtonWord(code));
    if (lower == word || (lower.size() == 1 && lower[0] == word[0])) return code;
  }
  return 0;
}

std::string ButtonList(std::span<const int32_t> buttons) {
  std::string list;
  for (int32_t code : buttons) {
    if (!list.empty()) list += '/';
    list += ButtonWord(code);
  }
  return list;
}

// The prompt of an input box with its preset in brackets. A colon that ends
// the prompt is dropped: the console adds its own ": " after a prompt.
std::string InputLabel(std::string_view prompt, std::string_view preset) {
  std::string_view label = Trimmed(prompt);
  if (!label.empty() && label.back() == ':') label = Trimmed(label.substr(0, label.size() - 1));
  std::string text(label);
  if (!preset.empty()) text += (text.empty() ? "[" : " [") + std::string(preset) + "]";
  return text;
}

// A path typed at a file prompt: relative ones are taken from the preset folder.
std::string InFolder(std::string_view folder, const std::string& path) {
  if (folder.empty() || path.front() == '/') return path;
  std::string joined(folder);
  if (joined.back() != '/') joined += '/';
  return joined + path;
}

// The Status line naming a file box: its title, folder and pattern.
void FileBoxStatus(std::string_view title, std::string_view folder, std::string_view pattern) {
  std::string status(title);
  if (!folder.empty()) status += std::string(status.empty() ? "" : ": ") + std::string(folder);
  if (!pattern.empty()) status += std::string(status.empty() ? "" : " ") + "(" + std::string(pattern) + ")";
  if (!status.empty()) ConsoleLine(LineKind::Status, status, 0);
}

// The end every name that `pattern` matches has: "*" and "*.*" match every
// name, "*.txt" the names ending in ".txt"; nothing for any other pattern.
std::optional<std::string> PatternSuffix(std::string_view pattern) {
  if (pattern == "*" || pattern == "*.*") return std::string();
  if (!pattern.starts_with('*')) return std::nullopt;
  pattern.remove_prefix(1);
  if (pattern.empty() || pattern.find_first_of("*?") != std::string_view::npos) return std::nullopt;
  return std::string(pattern);
}

// How many files a file box lists at most, so that a crowded folder does
// not push the prompt out of sight.
constexpr size_t kListedFiles = 50;

// The folder's files that the pattern matches, as ListItem lines in name
// order (hidden ones left out), so that the user sees what there is to choose.
void ListMatchingFiles(std::string_view folder, std::string_view pattern) {
  const std::optional<std::string> suffix = PatternSuffix(pattern);
  if (!suffix) return;
  std::vector<std::string> names = FilesInFolder(folder.empty() ? "." : std::string(folder), *suffix);
  std::erase_if(names, [](const std::string& name) { return name.front() == '.'; });
  for (size_t i = 0; i < names.size() && i < kListedFiles; ++i) ConsoleLine(LineKind::ListItem, names[i], 0);
  if (names.size() > kListedFiles)
    ConsoleLine(LineKind::ListItem, "... and " + std::to_string(names.size() - kListedFiles) + " more", 0);
}

class TerminalForms final : public Dialogs {
 public:
  int32_t Message(std::string_view title, std::string_view text, int32_t flags) override {
    std::span<const int32_t> buttons = ButtonCodes(flags);
    if (!title.empty()) ConsoleLine(LineKind::Status, title, 0);
    if (!text.empty()) ConsoleLine(LineKind::Plain, text, 0);
    const std::string list = ButtonList(buttons);
    for (;;) {
      std::string answer = ConsoleInput(LineKind::Input, list, 0);
      if (ConsoleInputEnded()) return EscapeCode(buttons);
      if (int32_t code = ChosenCode(buttons, answer)) return code;
      ConsoleLine(LineKind::Error, "Type one of \"" + list + "\" or its first letter!", 0);
    }
  }

  // The end of input cancels the box: the empty text, as a cancelled box gives.
  std::string Input(std::string_view title, std::string_view prompt, std::string_view preset) override {
    if (!title.empty()) ConsoleLine(LineKind::Status, title, 0);
    std::string answer = ConsoleInput(LineKind::Input, InputLabel(prompt, preset), 0);
    if (ConsoleInputEnded()) return {};
    return answer.empty() ? std::string(preset) : answer;
  }

  // The box's title, folder and pattern as a Status line, the files there
  // that match as ListItem lines, then one "File" prompt per path: an empty line ends the list (cancels it when it is
  // the first), and a single-choice box takes one line. Relative paths are taken from the preset folder.
  std::vector<std::string> OpenFiles(std::string_view title, std::string_view folder, std::string_view pattern,
                                     bool multiple) override {
    FileBoxStatus(title, folder, pattern);
    ListMatchingFiles(folder, pattern);
    std::vector<std::string> paths;
    FileNameCompletion fileNames(folder);
    for (;;) {
      std::string path(Trimmed(ConsoleInput(LineKind::Input, "File", 0)));
      if (path.empty() || ConsoleInputEnded()) break;
      paths.push_back(InFolder(folder, path));
      if (!multiple) break;
    }
    return paths;
  }

  // Like the open-file box with one "File" prompt; an empty line cancels.
  std::string SaveFile(std::string_view title, std::string_view folder, std::string_view pattern) override {
    FileBoxStatus(title, folder, pattern);
    ListMatchingFiles(folder, pattern);
    FileNameCompletion fileNames(folder);
    std::string path(Trimmed(ConsoleInput(LineKind::Input, "File", 0)));
    if (path.empty() || ConsoleInputEnded()) return {};
    return InFolder(folder, path);
  }

  // The colour typed as RRGGBB; an empty answer keeps the preset, the end of
  // input cancels.
  std::optional<uint32_t> ChooseColour(uint32_t colour) override {
    const std::string label = "Color RRGGBB [" + RgbText(colour) + "]";
    for (;;) {
      std::string answer(Trimmed(ConsoleInput(LineKind::Input, label, 0)));
      if (ConsoleInputEnded()) return std::nullopt;
      if (answer.empty()) return colour;
      if (std::optional<uint32_t> typed = ParseRgbText(answer)) return typed;
      ConsoleLine(LineKind::Error, "Type a colour as six hexadecimal digits RRGGBB, such as 808080!", 0);
    }
  }

  // The face typed; an empty answer keeps the preset, the end of input cancels.
  std::optional<std::string> ChooseFont(std::string_view face, int32_t) override {
    std::string answer(Trimmed(ConsoleInput(LineKind::Input, InputLabel("Font", face), 0)));
    if (ConsoleInputEnded()) return std::nullopt;
    return answer.empty() ? std::string(face) : answer;
  }

  bool StyleWindow(HtmlStyleTable& working) override { return TerminalStyleWindow(working); }
};

}  // namespace

Dialogs& TerminalDialogs() {
  static TerminalForms forms;
  return forms;
}

}  // namespace zelmar
