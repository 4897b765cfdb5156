// home.h - where the library's own resource folders and native modules are.
#pragma once
#include <string>

namespace zelmar {

// The file holding the library's code, absolute: libzelmar.so, or the program
// that links the library in; empty when it can not be found.
const std::string& LibraryFile();
// The folder holding the library file; empty when the file is not known.
const std::string& LibraryFolder();
// The folder holding the library file, or "../share/zelmar" beside it when that
// exists (an installed library); ends without a slash.
const std::string& LibraryHome();
// A resource path ("Help/x.txt") resolved against the library home.
std::string HomePath(const std::string& relative);
// The folder of the library's native code (plug-ins in Libraries/, the
// dialogs module): the library home in the build tree, the library's private
// folder lib/<multiarch>/zelmar when installed; ends without a slash.
const std::string& ModuleFolder();
// A native file ("Libraries/regex.so") resolved against the module folder.
std::string ModulePath(const std::string& relative);
// `path` made absolute with its links and dots resolved; empty when there is
// nothing at that path.
std::string RealPath(const std::string& path);

}  // namespace zelmar
