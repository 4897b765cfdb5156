// library_attach.cpp - the library's start at load: the layers below, then
// the console's commands, help and options.
#include "api/startup.h"
#include "console/help_tools.h"
#include "console/html_command.h"
#include "console/html_config_command.h"
#include "console/ide_commands.h"
#include "console/options.h"
#include "platform/faults.h"

namespace zelmar {

// Runs when the library is loaded, so that the tree exists before the host's
// first call.
[[gnu::constructor]] static void AttachLibrary() {
  StartLibrary();
  InstallIdeCommands();
  InstallHtmlCommand();
  InstallHelpAndTutorials();
  InstallHtmlConfigCommand();
  ReadOptions();
  InstallFaultHandler();
}

}  // namespace zelmar
