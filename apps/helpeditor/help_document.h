// help_document.h - the help editor's state: the entries of one help file,
// the current entry, the file they belong to and whether they differ from that
// file. No widgets, no file access.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/help_file.h"

namespace zelmar {

// The file name of entries that belong to no file yet.
inline constexpr std::string_view kNoFileName = "[Unknow]";

class HelpDocument {
 public:
  const std::vector<HelpEntry>& Entries() const { return entries_; }
  const std::string& FileName() const { return fileName_; }
  bool HasFile() const { return fileName_ != kNoFileName; }
  std::optional<std::size_t> Current() const { return current_; }
  // True after any change of the entries since they were loaded, cleared or saved.
  bool Modified() const { return modified_; }

  // No entries, no current entry, no file, nothing modified.
  void Clear();
  // The entries of a help file's text, none current, belonging to `fileName`,
  // not modified.
  void Load(std::string_view text, std::string fileName);
  // The help file's bytes for the entries in order.
  std::string Text() const { return WriteHelpFile(entries_); }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  // The entries were written to the document's own file.
  void MarkSaved() { modified_ = false; }

  // Adds an entry with an empty description at the end and makes it current.
  void Add(std::string path);
  // Removes an entry; when it was current, none is current afterwards.
  void Remove(std::size_t index);
  // Changes an entry's path; the same path again is no change.
  void SetPath(std::size_t index, std::string path);
  void Choose(std::size_t index) { current_ = index; }
  // Sets the current entry's description; nothing when none is current, and
  // the same text again is no change.
  void SetCurrentDescription(std::string description);

 private:
  std::vector<HelpEntry> entries_;
  std::optional<std::size_t> current_;
  std::string fileName_{kNoFileName};
  bool modified_ = false;  // whether closing now would lose a change
};

// The window title for a file name: the text after its last slash or backslash.
std::string TitleOf(std::string_view fileName);

// A chosen save name with ".txt" added when its last component has no
// extension (no text after a last dot).
std::string WithDefaultExtension(std::string_view name);

}  // namespace zelmar
