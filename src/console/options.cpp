// options.cpp - reading the shipped and the user's options files into the settings
// and applying them; the user's file also remembers that the tour was given.
#include "console/options.h"

#include <charconv>

#include "console/console.h"
#include "console/preferences.h"
#include "platform/home.h"
#include "platform/state_folder.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

constexpr std::string_view kOptionsPath = "Data/Options.txt";
constexpr std::string_view kUserOptionsName = "Options.txt";

Options& Settings() {
  static Options options;
  return options;
}

void ReadText(const Preferences& prefs, std::string_view group, std::string_view key, std::string& into) {
  if (auto value = prefs.Find(group, key)) into = *value;
}

// A decimal number with an optional sign; what follows its digits is ignored.
// A value that does not begin with a number, or is too large, keeps the default.
void ReadNumber(const Preferences& prefs, std::string_view group, std::string_view key, int32_t& into) {
  auto value = prefs.Find(group, key);
  if (!value) return;
  std::string_view text = *value;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc()) into = number;
}

// The forty style keys: "Keyword bold", "Comment color" and so on; a key the
// text lacks leaves the style as it was.
void ReadStyles(const Preferences& prefs, HtmlStyleTable& table) {
  for (int i = 0; i < kStyleClassCount; ++i) {
    const std::string name(StyleClassName(i));
    HtmlStyle& style = table.styles[static_cast<size_t>(i)];
    ReadNumber(prefs, "HTMLGenerator", name + " bold", style.bold);
    ReadNumber(prefs, "HTMLGenerator", name + " italic", style.italic);
    ReadNumber(prefs, "HTMLGenerator", name + " underline", style.underline);
    if (auto colour = prefs.Find("HTMLGenerator", name + " color")) style.colour = ParseStyleColour(*colour);
  }
}

// Every key the text holds, over the settings given.
void ApplyOptions(std::string_view text, Options& options) {
  const Preferences prefs = Preferences::Parse(text);
  ReadText(prefs, "User", "Name", options.userName);
  ReadText(prefs, "User", "Language", options.userLanguage);
  ReadNumber(prefs, "User", "New", options.userNew);
  ReadNumber(prefs, "Interface", "Enable preview", options.enablePreview);
  ReadText(prefs, "Interface", "Font", options.interfaceFont);
  ReadNumber(prefs, "Interface", "Font size", options.interfaceFontSize);
  ReadNumber(prefs, "Console", "Front color", options.frontColour);
  ReadNumber(prefs, "Console", "Back color", options.backColour);
  ReadText(prefs, "HTMLGenerator", "Font", options.html.font);
  ReadStyles(prefs, options.html);
}

void ApplyConsoleColours(const Options& options) { SetDefaultColours(options.frontColour, options.backColour); }

}  // namespace

uint32_t ParseStyleColour(std::string_view text) {
  std::string digits(text.substr(0, 6));
  digits.insert(0, 6 - digits.size(), '0');
  uint32_t colour = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), colour, 16);
  return colour;
}

Options ParseOptions(std::string_view text) {
  // The shipped file holds every style it wants: a style key it lacks is 0.
  Options options;
  for (HtmlStyle& style : options.html.styles) style = HtmlStyle{};
  ApplyOptions(text, options);
  return options;
}

void ReadOptions() { ReadOptionsFiles(HomePath(std::string(kOptionsPath)), ConfigFilePath(kUserOptionsName, false)); }

void ReadOptionsFile(const std::string& path) { ReadOptionsFiles(path, {}); }

void ReadOptionsFiles(const std::string& shipped, const std::string& user) {
  std::string text;
  Options options = ReadBinaryFile(shipped.c_str(), text) ? ParseOptions(text) : Options{};
  if (!user.empty() && ReadBinaryFile(user.c_str(), text)) ApplyOptions(text, options);
  Settings() = options;
  ApplyConsoleColours(Settings());
}

bool RememberTourGiven() {
  Settings().userNew = 0;
  const std::string path = ConfigFilePath(kUserOptionsName, true);
  if (path.empty()) return false;
  std::string text;
  ReadBinaryFile(path.c_str(), text);  // a missing file is made
  return WriteBinaryFile(path.c_str(), SetPreference(text, "User", "New", "0"));
}

const Options& CurrentOptions() { return Settings(); }

void ForgetOptions() { Settings() = Options{}; }

void SetHtmlStyles(const HtmlStyleTable& table) { Settings().html = table; }

}  // namespace zelmar
