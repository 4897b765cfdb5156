// user_options.cpp - the user settings of the tutorials, from the options file.
#include "console/user_options.h"

#include "console/options.h"

namespace zelmar {

namespace {
// The New option is cleared in memory once the start tutorial has played.
bool newUserTaken = false;
}  // namespace

std::string UserLanguage() {
  const std::string& language = CurrentOptions().userLanguage;
  return language.empty() ? "English" : language;
}

void ForgetNewUserFlag() { newUserTaken = false; }

bool TakeNewUserFlag() {
  if (newUserTaken) return false;
  newUserTaken = true;
  return CurrentOptions().userNew != 0;
}

}  // namespace zelmar
