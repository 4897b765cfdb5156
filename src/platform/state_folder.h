// state_folder.h - the user's own folders of the library: its state (the line
// history) and its settings (the user's options file).
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// The path of a file in the user's state folder for this library:
// $XDG_STATE_HOME/zelmar/<name>, else ~/.local/state/zelmar/<name>. The folder
// is made when missing (owner only). Empty when there is no home to put it in
// or the folder cannot be made.
std::string StateFilePath(std::string_view name);
// The path of a file in the user's settings folder for this library:
// $XDG_CONFIG_HOME/zelmar/<name>, else ~/.config/zelmar/<name>. The folder is
// made when `make` is set and it is missing. Empty when there is no home, or
// the folder is missing and was not (or could not be) made.
std::string ConfigFilePath(std::string_view name, bool make);

}  // namespace zelmar
