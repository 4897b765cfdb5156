// user_options.h - the user settings that the help and tutorial tools read.
#pragma once
#include <string>

namespace zelmar {

std::string UserLanguage();  // the tutorial language folder, "English" when unknown
// The New flag as at load (a shutdown).
void ForgetNewUserFlag();
bool TakeNewUserFlag();  // true once when the start tutorial should play, clearing the flag in memory

}  // namespace zelmar
