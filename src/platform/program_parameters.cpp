// program_parameters.cpp - a started program's parameter text split into its words.
#include "platform/process.h"

namespace zelmar {

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitParameters(std::string_view parameters) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < parameters.size()) {
    while (i < parameters.size() && IsBlank(parameters[i])) ++i;
    // Blanks at the end of the text stop here, so they add no empty word.
    if (i == parameters.size()) break;
    std::string word;
    // Quotes may open and close inside a word: a"b c"d gives the one word ab cd.
    bool quoted = false;
    for (; i < parameters.size() && (quoted || !IsBlank(parameters[i])); ++i) {
      char c = parameters[i];
      // Tested before the plain quote, so \" leaves the grouping unchanged; any other backslash is
      // kept.
      if (c == '\\' && i + 1 < parameters.size() && parameters[i + 1] == '"')
        word += parameters[++i];
      else if (c == '"')
        quoted = !quoted;
      else
        word += c;
    }
    // A quote never closed groups everything up to the end of the text.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace zelmar
