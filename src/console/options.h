// options.h - the user settings, read once at start-up.
//
// Data/Options.txt of the library home holds the shipped settings and is only
// read; when it exists, every key it lacks takes its default, and a style key
// it lacks takes 0, so a file without style keys makes every HTML style
// plain. The user's own Options.txt ($XDG_CONFIG_HOME/zelmar, else
// ~/.config/zelmar) is read over it key by key: a key it holds wins, a key it
// lacks keeps the shipped or built-in value. Group and key names are compared
// without regard to case. The library never writes into its home; the only
// write is New = 0 into the user's file once the start tutorial has played.
// The HTML styles may be changed for the rest of the process.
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

// Reads the shipped and the user's options files and makes their console
// colours the console's default ones.
void ReadOptions();
// The same for a shipped file at `path` alone.
void ReadOptionsFile(const std::string& path);
// The same for a shipped file and a user's file (empty: none), either of
// which may be missing.
void ReadOptionsFiles(const std::string& shipped, const std::string& user);
// Writes New = 0 into the user's options file (made, with its folder, when
// missing; its other lines kept) and clears New in the settings; false when
// the file could not be written.
bool RememberTourGiven();
// The settings read at start-up (the built-in ones before that).
const Options& CurrentOptions();
// The built-in settings again, as before the options were read (a shutdown).
void ForgetOptions();
// Replaces the HTML font and styles until the process ends.
void SetHtmlStyles(const HtmlStyleTable& table);

}  // namespace zelmar
