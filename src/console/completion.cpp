// completion.cpp - completing object paths from the tree and file names from the folders.
#include "console/completion.h"

#include <algorithm>

#include "console/charset.h"
#include "core/list.h"
#include "core/object.h"
#include "frontend/char_class.h"
#include "platform/file_names.h"

namespace zelmar {

namespace {

// The file prompt under way, if any.
struct FilePrompt {
  bool active = false;
  std::string folder;
};
FilePrompt filePrompt;

// Where the path before the cursor begins: name characters (in UTF-8, any
// byte above 127 belongs to a Latin-1 letter) and backslashes.
size_t PathStart(std::string_view text) {
  size_t start = text.size();
  while (start > 0) {
    char c = text[start - 1];
    if (!(IsNameChar(c) || c == '\\' || static_cast<unsigned char>(c) >= 0x80)) break;
    --start;
  }
  // "!", "$" and "?" end names; before a name they are operators.
  while (start < text.size() && (text[start] == '!' || text[start] == '$' || text[start] == '?')) ++start;
  return start;
}

// The group a path's parts name, from main (the first part also from std).
Object* GroupNamed(std::string_view parts) {
  Object* group = nullptr;
  bool first = true;
  while (!parts.empty()) {
    size_t slash = parts.find('\\');
    std::string_view part = parts.substr(0, slash);
    Object* found = nullptr;
    if (first) {
      found = FindObject(Root.main, part);
      if (!found) found = FindObject(Root.std, part);
    } else if (!part.empty()) {
      found = FindObject(group, part);
    } else {
      found = group;  // "a\\b": an empty part names no further group
    }
    if (!found || !found->primary()->isGroup()) return nullptr;
    group = found->primary();
    first = false;
    parts.remove_prefix(slash == std::string_view::npos ? parts.size() : slash + 1);
  }
  return group;
}

void AddChildren(Object* group, std::string_view start, std::vector<std::string>& names) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    std::string_view name = static_cast<Object*>(item->data)->nameText();
    if (name.starts_with(start)) names.emplace_back(name);
  }
}

}  // namespace

Completions CompleteObjectPath(std::string_view beforeCursor) {
  Completions result;
  result.wordStart = PathStart(beforeCursor);
  const std::string path = Utf8ToLatin1(beforeCursor.substr(result.wordStart));
  if (!path.empty() && !IsNameStart(path.front())) return result;  // a number, a leading "\\"
  const size_t slash = path.rfind('\\');
  const std::string_view last = slash == std::string::npos ? std::string_view(path)
                                                           : std::string_view(path).substr(slash + 1);
  std::vector<std::string> names;
  if (slash == std::string::npos) {
    AddChildren(Root.main, last, names);
    AddChildren(Root.std, last, names);
  } else if (Object* group = GroupNamed(std::string_view(path).substr(0, slash))) {
    AddChildren(group, last, names);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  const std::string head = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (const std::string& name : names) result.words.push_back(Latin1ToUtf8(head + name));
  return result;
}

Completions CompleteBeforeCursor(std::string_view beforeCursor) {
  if (!filePrompt.active) return CompleteObjectPath(beforeCursor);
  // The whole answer is the path: blanks in it are part of the name.
  size_t start = beforeCursor.find_first_not_of(' ');
  if (start == std::string_view::npos) start = beforeCursor.size();
  return {start, CompleteFileName(filePrompt.folder, beforeCursor.substr(start))};
}

namespace {
// Whether the line editor has the completer (it loses it when it closes).
bool completionInstalled = false;
}  // namespace

void InstallCompletion() {
  if (completionInstalled) return;
  completionInstalled = true;
  SetLineCompleter(CompleteBeforeCursor);
}

void ForgetCompletion() { completionInstalled = false; }

FileNameCompletion::FileNameCompletion(std::string_view folder)
    : wasActive_(filePrompt.active), savedFolder_(std::move(filePrompt.folder)) {
  filePrompt.active = true;
  filePrompt.folder = folder;
}

FileNameCompletion::~FileNameCompletion() {
  filePrompt.active = wasActive_;
  filePrompt.folder = std::move(savedFolder_);
}

}  // namespace zelmar
