// help_index.cpp - filling the help index lazily from the help files and
// describing objects from it.
#include "console/help_index.h"

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/execute.h"
#include "console/console.h"
#include "console/help_file.h"
#include "core/error.h"
#include "eval/paths.h"
#include "platform/folder_list.h"
#include "platform/home.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

struct HelpIndex {
  bool filled = false;
  // Primary object -> its generation when described, and the description;
  // only the first entry of an object is kept. The generation tells a freed
  // object's record, reused by another object, from the one described.
  std::unordered_map<const Object*, std::pair<uint32_t, std::string>> descriptions;
  std::vector<std::string> pendingLibraries;  // imported since the last fill
  std::set<std::string> reported;             // wrong paths already written, with their file
};

HelpIndex& Index() {
  static HelpIndex index;
  return index;
}

// The object a help path names, or null; leaves the error state as it was.
const Object* ResolveHelpPath(const std::string& path) {
  std::string savedText = std::move(ErrorText);
  const int savedPending = ErrorPending;
  ErrorText.clear();
  ErrorPending = 0;
  Object* object = ResolvePathText(path.c_str(), Root.main, SearchOutward, nullptr, false);
  ErrorText = std::move(savedText);
  ErrorPending = savedPending;
  return object ? object->primary() : nullptr;
}

void ReportWrongPath(const std::string& path, std::string_view fileName) {
  std::string line = "Object path is wrong in help: " + path + ", Helpfile = " + std::string(fileName);
  if (Index().reported.insert(line).second) ConsoleLine(LineKind::Error, line, 0);
}

void AddHelpFile(const std::string& path, std::string_view fileName) {
  std::string text;
  if (ReadBinaryFile(path.c_str(), text)) AddHelpText(text, fileName);
}

}  // namespace

void AddHelpText(std::string_view text, std::string_view fileName) {
  for (HelpEntry& entry : ReadHelpFile(text)) {
    const Object* object = ResolveHelpPath(entry.path);
    if (!object) {
      ReportWrongPath(entry.path, fileName);
      continue;
    }
    auto [at, fresh] = Index().descriptions.try_emplace(object, object->generation, std::move(entry.description));
    // An entry left by an object that is gone gives way to the new one.
    if (!fresh && at->second.first != object->generation)
      at->second = {object->generation, std::move(entry.description)};
  }
}

void NoteImportedLibrary(std::string_view name) { Index().pendingLibraries.emplace_back(name); }

void FillHelpIndex() {
  HelpIndex& index = Index();
  if (!index.filled) {
    index.filled = true;
    const std::string folder = HomePath("Help");
    for (const std::string& name : FilesInFolder(folder, ".txt")) AddHelpFile(folder + "/" + name, name);
  }
  // Taken out first: reading a file must not see the list change under it.
  std::vector<std::string> libraries = std::exchange(index.pendingLibraries, {});
  for (const std::string& name : libraries) {
    const std::string relative = "Libraries/" + name + ".txt";
    AddHelpFile(HomePath(relative), relative);
  }
}

const std::string* FindHelpDescription(const Object* object) {
  if (!object) return nullptr;
  const Object* primary = object->primary();
  auto found = Index().descriptions.find(primary);
  if (found == Index().descriptions.end() || found->second.first != primary->generation) return nullptr;
  return &found->second.second;
}

void ShowHelpEntry(const Object* object) {
  const std::string* description = FindHelpDescription(object);
  if (!description) {
    RaiseError("Entry not found in the whole help.");
    return;
  }
  ConsoleLine(LineKind::Heading, "  < " + ObjectPathText(object->primary()) + " >\r\n" + *description, 0);
}

// Describes the object a path names, looked up as the about command does.
static void DescribePath(const std::string& path) {
  FillHelpIndex();
  // Nothing typed (or the input ended) asks for nothing: the empty path
  // would name main, which the user did not mean.
  const bool blank = path.find_first_not_of(" \t\r\n") == std::string::npos;
  if (!ErrorPending && !blank) {
    Object* object = ResolvePathText(path.c_str(), Root.main, SearchOutward, nullptr, true);
    if (object && !ErrorPending) ShowHelpEntry(object);
  }
  ReportError();
}

void AboutCommand() {
  FillHelpIndex();
  ConsoleLine(LineKind::Status, "Type an object to describe it:", 0);
  DescribePath(ConsoleReadCode(0));
}

void AboutNamedObject(std::string_view path) { DescribePath(std::string(path)); }

std::size_t HelpIndexSize() { return Index().descriptions.size(); }

void ForgetHelpIndex() { Index() = HelpIndex{}; }

void ResetHelpIndexForTesting() {
  HelpIndex& index = Index();
  index.filled = false;
  index.descriptions.clear();
  index.pendingLibraries.clear();
  index.reported.clear();
}

}  // namespace zelmar
