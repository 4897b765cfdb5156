// library_attach.cpp - the library's start at load: the console's services,
// the layers below, then the console's commands, help and options.
#include "api/startup.h"
#include "console/help_tools.h"
#include "console/html_command.h"
#include "console/html_config_command.h"
#include "console/ide_commands.h"
#include "console/options.h"
#include "console/service_table.h"
#include "platform/faults.h"

namespace zelmar {

// Runs when the library is loaded, so that the tree exists before the host's
// first call. The services come first, so that whatever the layers below
// write while they start reaches the console.
[[gnu::constructor]] static void AttachLibrary() {
  InstallConsoleServices();
  StartLibrary();
  InstallIdeCommands();
  InstallHtmlCommand();
  InstallHelpAndTutorials();
  InstallHtmlConfigCommand();
  ReadOptions();
  InstallFaultHandler();
}

}  // namespace zelmar
