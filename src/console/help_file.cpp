// help_file.cpp - reading and writing help files.
#include "console/help_file.h"

namespace zelmar {

namespace {

constexpr std::string_view kAbout = "#ABOUT";
constexpr std::string_view kLineEnd = "\r\n";

// Splits text into lines ending at CR LF, CR or LF. Text after the last line
// end is a line only when it is not empty, as a file reader sees it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void AddLine(std::string& description, std::string_view line) {
  if (!description.empty()) description += kLineEnd;
  description += line;
}

}  // namespace

std::vector<HelpEntry> ReadHelpFile(std::string_view text) {
  std::vector<HelpEntry> entries;
  bool pathNext = false;
  for (std::string_view line : Lines(text)) {
    if (pathNext) {
      entries.back().path = line;
      pathNext = false;
    } else if (line == kAbout) {
      entries.emplace_back();
      pathNext = true;
    } else if (!entries.empty()) {
      AddLine(entries.back().description, line);
    }
  }
  return entries;
}

std::string WriteHelpFile(const std::vector<HelpEntry>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += kLineEnd;
    text.append(kAbout).append(kLineEnd);
    text.append(entries[i].path).append(kLineEnd);
    text.append(entries[i].description);
  }
  return text;
}

}  // namespace zelmar
