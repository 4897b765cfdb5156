// preferences.cpp - parsing a preferences text into its group, key and value entries.
#include "console/preferences.h"

#include <cctype>

namespace zelmar {

// Turns a preferences text into a map from a combined group and key to its value, and answers
// lookups from it. Parse cuts the text line by line, trimming blanks with one shared helper, and
// carries the current group from one line to the next. Parse and Find build the map key with the
// same function, which is what makes the lookup ignore case.
static std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The map key of a group's key: both in lower case, a NUL between.
static std::string EntryKey(std::string_view group, std::string_view key) {
  std::string joined;
  joined.reserve(group.size() + key.size() + 1);
  for (unsigned char c : group) joined += static_cast<char>(std::tolower(c));
  // The NUL keeps the two names apart: without it group "ab" with key "c" and group "a" with key
  // "bc" would share one entry.
  joined += '\0';
  for (unsigned char c : key) joined += static_cast<char>(std::tolower(c));
  return joined;
}

Preferences Preferences::Parse(std::string_view text) {
  Preferences prefs;
  std::string group;
  bool inGroup = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A "[" line without "]" leaves the state of being in a group, so the keys after it are
      // dropped instead of landing in the group before.
      inGroup = close != std::string_view::npos;
      if (inGroup) group = Trimmed(line.substr(1, close - 1));
      continue;
    }
    size_t equals = line.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) continue;
    // try_emplace leaves an entry that is already there alone, which makes the first value win.
    prefs.values_.try_emplace(EntryKey(group, key), Trimmed(line.substr(equals + 1)));
  }
  return prefs;
}

std::optional<std::string_view> Preferences::Find(std::string_view group, std::string_view key) const {
  auto found = values_.find(EntryKey(group, key));
  if (found == values_.end()) return std::nullopt;
  // The view points into the map's own string, so it must not outlive this object.
  return std::string_view(found->second);
}

}  // namespace zelmar
