// dialogs.cpp - which implementation of the dialogs is in use: a plugged one,
// the graphical module when a display is there, else the terminal forms.
#include "console/dialogs.h"

#include "platform/gui_module.h"
#include "platform/home.h"

namespace zelmar {

namespace {

Dialogs* plugged = nullptr;
bool moduleTried = false;

}  // namespace

Dialogs* LoadGuiDialogs(const std::string& modulePath) {
  using Entry = decltype(&ZelmarGuiDialogs);
  auto entry = reinterpret_cast<Entry>(GuiModuleEntry(modulePath, kGuiDialogsEntry));
  return entry ? entry() : nullptr;
}

Dialogs& ActiveDialogs() {
  if (!moduleTried) {
    moduleTried = true;
    // Beside the library in the build, in its private folder when installed.
    plugged = LoadGuiDialogs(ModulePath(std::string(kGuiModuleName)));
  }
  return plugged ? *plugged : TerminalDialogs();
}

void ForgetDialogs() {
  plugged = nullptr;
  moduleTried = false;
  UnloadGuiModules();
}

void SetDialogs(Dialogs* dialogs) {
  moduleTried = true;
  plugged = dialogs;
}

}  // namespace zelmar
