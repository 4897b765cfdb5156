// user_options.cpp - the user settings of the tutorials: English, and a new
// user until the start tutorial has played once.
#include "console/user_options.h"

namespace zelmar {

namespace {
bool newUser = true;
}

std::string UserLanguage() { return "English"; }

bool TakeNewUserFlag() {
  bool was = newUser;
  newUser = false;
  return was;
}

}  // namespace zelmar
