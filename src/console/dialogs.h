// dialogs.h - the message and input boxes: one interface, the terminal forms
// by default, a graphical module plugged in when one is loaded.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/html_styles.h"

namespace zelmar {

// The button sets of a message box (the low four bits of its style flags)
// and the codes of the buttons, as scripts know them.
enum MessageButtons : int32_t {
  ButtonsOk = 0,
  ButtonsOkCancel = 1,
  ButtonsAbortRetryIgnore = 2,
  ButtonsYesNoCancel = 3,
  ButtonsYesNo = 4,
  ButtonsRetryCancel = 5,
};
inline constexpr int32_t kButtonsMask = 0x0F;

enum ButtonCode : int32_t {
  IdOk = 1,
  IdCancel = 2,
  IdAbort = 3,
  IdRetry = 4,
  IdIgnore = 5,
  IdYes = 6,
  IdNo = 7,
};

// The buttons a message box shows for its flags, by code and in order; a set
// no form knows shows OK alone. In line, for the graphical module as well:
// each form of the box maps a code to a button of its own.
inline std::span<const int32_t> ButtonCodes(int32_t flags) {
  static constexpr int32_t kOk[] = {IdOk};
  static constexpr int32_t kOkCancel[] = {IdOk, IdCancel};
  static constexpr int32_t kAbortRetryIgnore[] = {IdAbort, IdRetry, IdIgnore};
  static constexpr int32_t kYesNoCancel[] = {IdYes, IdNo, IdCancel};
  static constexpr int32_t kYesNo[] = {IdYes, IdNo};
  static constexpr int32_t kRetryCancel[] = {IdRetry, IdCancel};
  switch (flags & kButtonsMask) {
    case ButtonsOkCancel: return kOkCancel;
    case ButtonsAbortRetryIgnore: return kAbortRetryIgnore;
    case ButtonsYesNoCancel: return kYesNoCancel;
    case ButtonsYesNo: return kYesNo;
    case ButtonsRetryCancel: return kRetryCancel;
    default: return kOk;
  }
}

// What a box closed without a button answers (the end of input, Escape):
// Cancel when it has one, else the button that stops (OK, Abort, No). Never
// Retry, so that a script asking again while the answer is Retry cannot ask
// for ever.
inline int32_t EscapeCode(std::span<const int32_t> codes) {
  for (int32_t code : codes)
    if (code == IdCancel) return IdCancel;
  return codes.front() == IdYes ? IdNo : codes.front();
}

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with a title, a text and style flags; gives the code
  // of the button chosen.
  virtual int32_t Message(std::string_view title, std::string_view text, int32_t flags) = 0;
  // A modal one-line input box with a title, a prompt and a preset text;
  // gives the text entered, the empty text when the box was cancelled.
  virtual std::string Input(std::string_view title, std::string_view prompt, std::string_view preset) = 0;
  // A modal open-file box with a title, a preset folder (empty: the working
  // directory) and a name pattern such as "*.txt"; gives the chosen paths in
  // order (one at most unless `multiple`), none when it was cancelled.
  virtual std::vector<std::string> OpenFiles(std::string_view title, std::string_view folder, std::string_view pattern,
                                             bool multiple) = 0;
  // A modal save-file box like the open-file box; gives the path chosen,
  // the empty text when it was cancelled.
  virtual std::string SaveFile(std::string_view title, std::string_view folder, std::string_view pattern) = 0;
  // A modal colour box preset with `colour` (blue in the high byte, red in
  // the low one); gives the colour chosen, nothing when it was cancelled.
  virtual std::optional<uint32_t> ChooseColour(uint32_t colour) = 0;
  // A modal font box preset with a font face at a size; gives the face
  // chosen, nothing when it was cancelled.
  virtual std::optional<std::string> ChooseFont(std::string_view face, int32_t size) = 0;
  // The HTML style window, modal, working on `working` (the ten styles and
  // the font); true when it was closed with OK. The caller applies the
  // working copy; on Cancel it may hold changes that are to be dropped.
  virtual bool StyleWindow(HtmlStyleTable& working) = 0;
};

// The graphical module beside the library and its one entry, a C function
// without parameters giving its Dialogs (null when it cannot show any).
inline constexpr std::string_view kGuiModuleName = "libzelmar-gui.so";
inline constexpr const char* kGuiDialogsEntry = "ZelmarGuiDialogs";

// The dialogs in use: one plugged in with SetDialogs; else, at the first
// call, the graphical module's when a display is named and the module loads
// and answers; else the terminal forms.
Dialogs& ActiveDialogs();
// Plugs in another implementation (null: the terminal forms again, without
// trying the module). The caller keeps it alive while it is set.
void SetDialogs(Dialogs* dialogs);
// Drops the dialogs in use and closes the graphical module (a shutdown).
void ForgetDialogs();
// The dialogs of the module at `modulePath`; null when no display is named,
// or the module or its entry is missing, or it gives none.
Dialogs* LoadGuiDialogs(const std::string& modulePath);
// The terminal forms, written and read through the console layer.
Dialogs& TerminalDialogs();

}  // namespace zelmar

// The module's entry (kGuiDialogsEntry) as it defines it; the loader finds it
// by name and calls it by this type.
extern "C" zelmar::Dialogs* ZelmarGuiDialogs();
