// state_folder.h - where the library keeps what lasts between sessions (the line history).
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// The path of a file in the user's state folder for this library:
// $XDG_STATE_HOME/zelmar/<name>, else ~/.local/state/zelmar/<name>. The folder
// is made when missing (owner only). Empty when there is no home to put it in
// or the folder cannot be made.
std::string StateFilePath(std::string_view name);

}  // namespace zelmar
