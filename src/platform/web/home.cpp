// home.cpp - the library home in a browser: a folder of the module's
// in-memory file system that the build fills with the resources (set by the
// build; the test runner for node names the source tree's resources).
#include "platform/home.h"

#include <limits.h>
#include <stdlib.h>

#ifndef ZELMAR_WEB_HOME
#define ZELMAR_WEB_HOME "/zelmar"
#endif

namespace zelmar {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

const std::string& LibraryFile() {
  static const std::string file = ZELMAR_WEB_HOME "/zelmar.wasm";
  return file;
}

const std::string& LibraryFolder() {
  static const std::string folder = ZELMAR_WEB_HOME;
  return folder;
}

const std::string& LibraryHome() { return LibraryFolder(); }

const std::string& ModuleFolder() { return LibraryFolder(); }

std::string HomePath(const std::string& relative) { return LibraryHome() + "/" + relative; }

std::string ModulePath(const std::string& relative) { return ModuleFolder() + "/" + relative; }

}  // namespace zelmar
