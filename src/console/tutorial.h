// tutorial.h - the tutorial player: titled sections, example code shown line
// by line, code blocks run, pauses until Enter.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Plays a tutorial file (Latin-1; lines end at CR LF, CR or LF). A file that
// cannot be opened, or an error in one of its "#EXECUTE" blocks (which ends
// it), leaves the error pending for the caller.
void RunTutorial(const std::string& path);
// Waits until the user presses Enter. On a terminal the keys are polled
// (other keys are taken and ignored); otherwise one input line is taken, and
// at the end of the input it does not wait. False when Ctrl-C ended the wait.
bool WaitForEnter();

// The tutorial command: a tutorial of the user's language, chosen in a file box.
void TutorialCommand();
// The tutorial command with a file on its line: the path as given (relative
// to the working directory) when that file can be read, else the name in
// the tutorial folder of the user's language, as given or with ".txt" added.
void NamedTutorialCommand(std::string_view name);
// The file that command plays for the name: the first of those that can be
// read; the name as given when none can (its error then names it).
std::string TutorialFileFor(std::string_view name);
// The start action: plays the start tutorial when the user is new.
void StartTutorial();

}  // namespace zelmar
