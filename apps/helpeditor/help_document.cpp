// help_document.cpp - the help editor's entries, current entry, file name and
// modified state.
#include "help_document.h"

namespace zelmar {

void HelpDocument::Clear() {
  entries_.clear();
  current_.reset();
  fileName_ = kNoFileName;
  modified_ = false;
}

void HelpDocument::Load(std::string_view text, std::string fileName) {
  entries_ = ReadHelpFile(text);
  current_.reset();
  fileName_ = std::move(fileName);
  modified_ = false;
}

void HelpDocument::Add(std::string path) {
  entries_.push_back({std::move(path), {}});
  current_ = entries_.size() - 1;
  modified_ = true;
}

void HelpDocument::Remove(std::size_t index) {
  if (index >= entries_.size()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  modified_ = true;
  // The current entry keeps its identity: later entries move up by one.
  if (current_ == index)
    current_.reset();
  else if (current_ && *current_ > index)
    --*current_;
}

void HelpDocument::SetPath(std::size_t index, std::string path) {
  if (index >= entries_.size() || entries_[index].path == path) return;
  entries_[index].path = std::move(path);
  modified_ = true;
}

void HelpDocument::SetCurrentDescription(std::string description) {
  if (!current_ || *current_ >= entries_.size()) return;
  std::string& stored = entries_[*current_].description;
  if (stored == description) return;
  stored = std::move(description);
  modified_ = true;
}

std::string TitleOf(std::string_view fileName) {
  std::size_t slash = fileName.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::string WithDefaultExtension(std::string_view name) {
  std::string_view last = name.substr(name.find_last_of("/\\") + 1);  // npos + 1 is 0
  std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return std::string(name) + ".txt";
  // A name ending in a dot gets "txt", not a second dot.
  if (dot + 1 == last.size()) return std::string(name) + "txt";
  return std::string(name);
}

}  // namespace zelmar
