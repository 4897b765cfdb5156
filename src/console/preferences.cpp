// preferences.cpp - parsing a preferences text into its group, key and value entries.
#include "console/preferences.h"

#include <cctype>

namespace zelmar {

// Reads preferences text into a lookup map, and changes one key in such a text without going
// through the map. Parse walks the text line by line and files each value under a string EntryKey
// builds; Find builds the same string, so both must fold case alike. SetPreference copies the raw
// lines instead, which lets comments, blank lines and unrecognised lines survive, and relies on
// GroupOf, KeyOf and SameName to find the line to replace.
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
  // tolower is only defined for unsigned char values and EOF, hence the unsigned loop variable.
  for (unsigned char c : group) joined += static_cast<char>(std::tolower(c));
  // Without the separator, group "ab" with key "c" and group "a" with key "bc" would both become
  // "abc".
  joined += '\0';
  for (unsigned char c : key) joined += static_cast<char>(std::tolower(c));
  return joined;
}

static bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The group a "[name]" line starts, or nothing for any other line.
static std::optional<std::string_view> GroupOf(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // For "[ User ]" the bracket closes at 7, so six characters are taken and trimmed to "User";
  // text after the bracket is ignored.
  return Trimmed(line.substr(1, close - 1));
}

// The key a "key = value" line gives, or nothing.
static std::optional<std::string_view> KeyOf(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.front() == ';') return std::nullopt;
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view key = Trimmed(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return key;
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
      // A "[" line that lacks its "]" ends the current group, so the keys below it are skipped
      // until the next complete group line.
      inGroup = close != std::string_view::npos;
      if (inGroup) group = Trimmed(line.substr(1, close - 1));
      continue;
    }
    // Only the first "=" splits the line: "a = b=c" gives the value "b=c".
    size_t equals = line.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) continue;
    // try_emplace leaves an existing entry alone, which is what makes the first of two values
    // count; plain assignment would let the last one win.
    prefs.values_.try_emplace(EntryKey(group, key), Trimmed(line.substr(equals + 1)));
  }
  return prefs;
}

// The view points into this object's map, so it must not outlive the object. A key with nothing
// after "=" gives an empty view, not nullopt.
std::optional<std::string_view> Preferences::Find(std::string_view group, std::string_view key) const {
  auto found = values_.find(EntryKey(group, key));
  if (found == values_.end()) return std::nullopt;
  return std::string_view(found->second);
}

std::string SetPreference(std::string_view text, std::string_view group, std::string_view key, std::string_view value) {
  size_t firstEnd = text.find('\n');
  const std::string_view eol =
      firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] != '\r' ? "\n" : "\r\n";
  const std::string entry = std::string(key) + " = " + std::string(value);
  std::string out;
  bool inGroup = false, done = false;
  size_t groupEnd = std::string::npos;  // where in `out` the group's last line ends
  for (std::string_view rest = text; !rest.empty();) {
    size_t end = rest.find('\n');
    // Keeps the line ending, so that lines other than the key's are copied byte for byte; only the
    // stripped copy is examined.
    std::string_view whole = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(whole.size());
    std::string_view line = whole;
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto name = GroupOf(line)) {
      // A repeat of the group sets this again, so a key not yet found is looked for there too and,
      // if still missing, is added to the last repeat.
      inGroup = !done && SameName(*name, group);
    } else if (inGroup && !done) {
      if (auto found = KeyOf(line); found && SameName(*found, key)) {
        out += entry;
        out += whole.substr(line.size());  // the line's own ending
        done = true;
        continue;
      }
    }
    out += whole;
    // Blank lines do not move the mark, so a new entry lands above the blank lines that separate
    // groups. The "[name]" line itself counts, which gives a group without keys a place too.
    if (inGroup && !done && !Trimmed(line).empty()) groupEnd = out.size();
  }
  if (done) return out;
  if (!out.empty() && out.back() != '\n') {
    // "[User]\nName = x" is 15 characters long; the line end added next makes the insertion point
    // 16, so the entry starts on its own line.
    if (groupEnd == out.size()) groupEnd += eol.size();  // the group's last line was the text's
    out += eol;
  }
  if (groupEnd != std::string::npos) {
    out.insert(groupEnd, entry + std::string(eol));
    return out;
  }
  // An empty text ends up here and becomes "[User]", "New = 0", each ended by CR LF.
  out += "[" + std::string(group) + "]" + std::string(eol) + entry + std::string(eol);
  return out;
}

}  // namespace zelmar
