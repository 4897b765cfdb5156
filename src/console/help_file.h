// help_file.h - the help-file format: entries of an object path and its description.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// One description of a help file, attached to the object path a script would write.
struct HelpEntry {
  std::string path;
  std::string description;  // its lines joined by CR LF
  bool operator==(const HelpEntry&) const = default;
};

// The entries of a help file's text. Lines end at CR LF, CR or LF; a line
// "#ABOUT" starts an entry and the line after it is the entry's path; every
// other line joins the current description (empty lines at its start are
// dropped). Lines before the first "#ABOUT" belong to no entry.
std::vector<HelpEntry> ReadHelpFile(std::string_view text);

// The text of a help file: per entry "#ABOUT", CR LF, the path, CR LF, the
// description, and CR LF between entries; no line end after the last one.
// Reading it back gives the same entries unless a description begins with an
// empty line, holds a line "#ABOUT" or lone CR or LF, or the last one ends
// with a line end: the format has no way to keep those.
std::string WriteHelpFile(const std::vector<HelpEntry>& entries);

}  // namespace zelmar
