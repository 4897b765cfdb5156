// service_table.cpp - the console's entries in the core's console services.
#include "console/service_table.h"

#include "console/console.h"
#include "console/dialogs.h"
#include "console/help_index.h"
#include "core/console_services.h"

namespace zelmar {

namespace {

// The boxes are asked of the dialogs in use at each call, so that dialogs
// plugged in later (SetDialogs, the graphical module) answer.
int32_t MessageBox(std::string_view title, std::string_view text, int32_t flags) {
  return ActiveDialogs().Message(title, text, flags);
}

std::string InputBox(std::string_view title, std::string_view prompt, std::string_view preset) {
  return ActiveDialogs().Input(title, prompt, preset);
}

}  // namespace

void InstallConsoleServices() {
  SetConsoleServices({
      .line = ConsoleLine,
      .input = ConsoleInput,
      .readCode = ConsoleReadCode,
      .yesNo = ConsoleYesNo,
      .messageBox = MessageBox,
      .inputBox = InputBox,
      .libraryImported = NoteImportedLibrary,
  });
}

}  // namespace zelmar
