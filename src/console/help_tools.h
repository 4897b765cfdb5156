// help_tools.h - the help and tutorial tools' place in the Console-IDE.
#pragma once

namespace zelmar {

// Adds the about and tutorial commands and the start tutorial to the
// Console-IDE. Called once when the library starts.
void InstallHelpAndTutorials();

}  // namespace zelmar
