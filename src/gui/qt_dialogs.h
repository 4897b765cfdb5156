// qt_dialogs.h - the dialogs as Qt widgets: message, input, file, colour and
// font boxes and the HTML style window.
#pragma once
#include "console/dialogs.h"

namespace zelmar {

class QtDialogs final : public Dialogs {
 public:
  int32_t Message(std::string_view title, std::string_view text, int32_t flags) override;
  std::string Input(std::string_view title, std::string_view prompt, std::string_view preset) override;
  std::vector<std::string> OpenFiles(std::string_view title, std::string_view folder, std::string_view pattern,
                                     bool multiple) override;
  std::string SaveFile(std::string_view title, std::string_view folder, std::string_view pattern) override;
  std::optional<uint32_t> ChooseColour(uint32_t colour) override;
  std::optional<std::string> ChooseFont(std::string_view face, int32_t size) override;
  bool StyleWindow(HtmlStyleTable& working) override;
};

}  // namespace zelmar
