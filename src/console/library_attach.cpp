// library_attach.cpp - the library's start at load: the console's services,
// the layers below, then the console's commands, help and options; and the
// console's part of a shutdown.
#include "api/library_life.h"
#include "api/startup.h"
#include "console/completion.h"
#include "console/console_ide.h"
#include "console/console_state.h"
#include "console/dialogs.h"
#include "console/help_index.h"
#include "console/help_tools.h"
#include "console/html_command.h"
#include "console/html_config_command.h"
#include "console/ide_commands.h"
#include "console/options.h"
#include "console/service_table.h"
#include "console/user_options.h"
#include "platform/faults.h"

namespace zelmar {

// The whole start, at load and again at the first export after a shutdown.
// The services come first, so that whatever the layers below write while
// they start reaches the console.
static void StartEverything() {
  InstallConsoleServices();
  StartLibrary();
  InstallIdeCommands();
  InstallHtmlCommand();
  InstallHelpAndTutorials();
  InstallHtmlConfigCommand();
  ReadOptions();
  InstallFaultHandler();
}

// The console's state goes first at a shutdown: the help index and the
// commands name objects of the tree the layers below free next.
static void StopConsole() {
  ForgetHelpIndex();
  ForgetIdeCommands();
  ForgetOptions();
  ForgetNewUserFlag();
  ForgetCompletion();
  ForgetDialogs();
  TheConsole = ConsoleState{};
}

// Runs when the library is loaded, so that the tree exists before the host's
// first call.
[[gnu::constructor]] static void AttachLibrary() {
  SetLibraryLife(StartEverything, StopConsole);
  StartEverything();
}

}  // namespace zelmar
