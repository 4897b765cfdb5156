// host_program.h - where the console host program `zelmar` is.
#pragma once
#include <string>

namespace zelmar {

// The path of the `zelmar` program that belongs to this library: beside the
// library file (the build folder, or the program's own folder when the
// library is linked into it), else in the bin folder of an installed tree.
// Empty when there is none.
const std::string& ConsoleHostProgram();

}  // namespace zelmar
