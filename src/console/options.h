// options.h - the user settings of Data/Options.txt, read once at start-up.
//
// The file lies in the library home. When it is missing it is created empty
// (when the folder allows) and the built-in settings hold; when it exists,
// every key it lacks takes its default, and a style key it lacks takes 0, so
// a file without style keys makes every HTML style plain. Group and key names
// are compared without regard to case. The library never writes settings
// back; the HTML styles may be changed for the rest of the process.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/html_styles.h"

namespace zelmar {

struct Options {
  // User
  std::string userName = "Unknow";
  std::string userLanguage = "German";  // the subfolder of Tutorials
  int32_t userNew = 1;                  // nonzero: the start tutorial plays
  // Interface: read, but nothing in the library uses them.
  int32_t enablePreview = 1;
  std::string interfaceFont = "Courier New";
  int32_t interfaceFontSize = 12;
  // Console: the default colours, 0 to 15.
  int32_t frontColour = 7;
  int32_t backColour = 0;
  // HTMLGenerator: the font face and the ten styles.
  HtmlStyleTable html = BuiltinHtmlStyles();
};

// The settings of an existing options file's text.
Options ParseOptions(std::string_view text);
// A style colour as the file writes it: hexadecimal digits, padded on the
// left with "0" to six characters or cut to the first six; reading stops at
// the first character that is no hexadecimal digit. "0000FF" is red (0xFF).
uint32_t ParseStyleColour(std::string_view text);

// Reads Data/Options.txt of the library home (creating it empty when it is
// missing) and makes its console colours the console's default ones.
void ReadOptions();
// The same for the options file at `path`.
void ReadOptionsFile(const std::string& path);
// The settings read at start-up (the built-in ones before that).
const Options& CurrentOptions();
// The built-in settings again, as before the options were read (a shutdown).
void ForgetOptions();
// Replaces the HTML font and styles until the process ends.
void SetHtmlStyles(const HtmlStyleTable& table);

}  // namespace zelmar
