// completion.cpp - completing object paths from the tree and file names from the folders.
#include "console/completion.h"

#include <algorithm>

#include "console/charset.h"
#include "core/list.h"
#include "core/object.h"
#include "core/value.h"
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

bool IsSeparator(char c) { return c == '\\' || c == ':'; }

// Where the path before the cursor begins: name characters (in UTF-8, any
// byte above 127 belongs to a Latin-1 letter), backslashes and colons.
size_t PathStart(std::string_view text) {
  size_t start = text.size();
  while (start > 0) {
    char c = text[start - 1];
    if (!(IsNameChar(c) || IsSeparator(c) || static_cast<unsigned char>(c) >= 0x80)) break;
    --start;
  }
  // "!", "$" and "?" end names; before a name they are operators.
  while (start < text.size() && (text[start] == '!' || text[start] == '$' || text[start] == '?')) ++start;
  return start;
}

// The group whose children follow `separator` after the object, as a path
// reads it: a group's own after a backslash; after a variable, its value's
// members (an object value's group) after a backslash and its class's
// methods after a colon. Null when nothing follows.
Object* MembersAfter(Object* object, char separator) {
  object = object->primary();
  if (object->isGroup()) return separator == '\\' ? object : nullptr;
  if (!object->isVariable() || !object->variable()->value) return nullptr;
  const Value* value = object->variable()->value;
  Object* members = separator == '\\' ? MemoryOf(value) : value->cls;
  return members && members->isGroup() ? members : nullptr;
}

// The group of members that the path before its last part names, looked
// up without defining or running anything: the first name in main, then in
// std (as a typed statement's name search reaches them), each further name
// among the members the separator before it opens. Null when a name is not
// found or opens no members.
Object* MembersNamed(std::string_view path) {
  size_t cut = path.find_first_of("\\:");
  std::string_view first = path.substr(0, cut);
  Object* object = FindObject(Root.main, first);
  if (!object) object = FindObject(Root.std, first);
  while (object) {
    Object* members = MembersAfter(object, path[cut]);
    if (!members) return nullptr;
    path.remove_prefix(cut + 1);
    cut = path.find_first_of("\\:");
    if (cut == std::string_view::npos) return members;
    std::string_view part = path.substr(0, cut);
    // "a\\b": an empty part after a backslash names no further member.
    object = part.empty() && path[cut] == '\\' ? members : FindObject(members, part);
  }
  return nullptr;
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
  if (!path.empty() && !IsNameStart(path.front())) return result;  // a number, a leading "\\" or ":"
  const size_t last = path.find_last_of("\\:");
  std::vector<std::string> names;
  if (last == std::string::npos) {
    AddChildren(Root.main, path, names);
    AddChildren(Root.std, path, names);
  } else if (Object* members = MembersNamed(path)) {
    AddChildren(members, std::string_view(path).substr(last + 1), names);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  const std::string head = last == std::string::npos ? std::string() : path.substr(0, last + 1);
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
