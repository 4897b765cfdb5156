// help_tools.cpp - the Console-IDE rows of the about and tutorial commands
// and the start tutorial.
#include "console/help_tools.h"

#include "console/console_ide.h"
#include "console/help_index.h"
#include "console/tutorial.h"

namespace zelmar {

void InstallHelpAndTutorials() {
  AddIdeCommand("about", AboutCommand);
  AddIdeCommand("a", AboutCommand);
  AddIdeCommand("tutorial", TutorialCommand);
  AddIdeCommand("tut", TutorialCommand);
  AddIdeStartAction(StartTutorial);
}

}  // namespace zelmar
