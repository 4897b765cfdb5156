// html_config_command.cpp - the htmlconfig command: the style window on a
// working copy of the HTML styles, applied for the rest of the process on OK.
#include "console/html_config_command.h"

#include "console/console_ide.h"
#include "console/dialogs.h"
#include "console/options.h"
#include "core/sandbox.h"

namespace zelmar {

namespace {

void ConfigureHtmlStyles() {
  if (RefusedInSandbox(SandboxDialogs, "showing the style window")) return;
  HtmlStyleTable working = CurrentOptions().html;
  if (ActiveDialogs().StyleWindow(working)) SetHtmlStyles(working);
}

}  // namespace

void InstallHtmlConfigCommand() {
  AddIdeCommand("htmlconfig", ConfigureHtmlStyles);
  AddIdeCommand("htmlc", ConfigureHtmlStyles);
}

}  // namespace zelmar
