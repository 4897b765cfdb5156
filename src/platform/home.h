// home.h - where the library's own resource folders are.
#pragma once
#include <string>

namespace zelmar {

// The folder holding the library file, or "../share/zelmar" beside it when that
// exists (an installed library); ends without a slash.
const std::string& LibraryHome();
// A resource path ("Help/x.txt") resolved against the library home.
std::string HomePath(const std::string& relative);

}  // namespace zelmar
