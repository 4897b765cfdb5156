// preferences.h - a preferences text: "[Group]" lines and "key = value" lines under them.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelmar {

// The keys of a preferences text, looked up by group and key.
//
// A line "[name]" starts a group; a line "key = value" gives a key of the
// current group its value, blanks and TABs around key and value ignored;
// lines starting with ";" and empty lines are skipped, as are key lines before
// the first group and lines that are neither. Lines may end with CR LF or LF.
// Group and key names compare without regard to case; when a key is given
// twice in a group (or a group appears twice), the first value counts.
class Preferences {
 public:
  static Preferences Parse(std::string_view text);

  // The value of a key, or nothing when the group has no such key.
  std::optional<std::string_view> Find(std::string_view group, std::string_view key) const;

 private:
  // Lower-case group, a NUL, lower-case key -> value.
  std::map<std::string, std::string, std::less<>> values_;
};

// `text` with the key of the group set to `value`: the first line giving the
// key in the group is rewritten, else a line is added after the group's last
// line, else the group is added at the end. Every other line stays as it was;
// new lines end as the text's first line does (LF or CR LF, CR LF for none).
std::string SetPreference(std::string_view text, std::string_view group, std::string_view key, std::string_view value);

}  // namespace zelmar
