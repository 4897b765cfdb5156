// help_tools.cpp - the Console-IDE rows of the about and tutorial commands
// and the start tutorial.
#include "console/help_tools.h"

#include "console/console_ide.h"
#include "console/help_index.h"
#include "console/tutorial.h"

namespace zelmar {

void InstallHelpAndTutorials() {
  AddIdeCommand("about", AboutCommand, AboutNamedObject);
  AddIdeCommand("a", AboutCommand, AboutNamedObject);
  AddIdeCommand("tutorial", TutorialCommand, NamedTutorialCommand);
  AddIdeCommand("tut", TutorialCommand, NamedTutorialCommand);
  AddIdeStartAction(StartTutorial);
}

}  // namespace zelmar
