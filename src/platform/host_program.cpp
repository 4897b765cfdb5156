// host_program.cpp - finds the console host program from the library's own file.
#include "platform/host_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/home.h"

// The way from an installed library's folder to the program folder (set by the build).
#ifndef ZELMAR_BINDIR_FROM_LIBDIR
#define ZELMAR_BINDIR_FROM_LIBDIR "../bin"
#endif

namespace zelmar {

namespace {

bool IsProgram(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string FindHostProgram() {
  const std::string& folder = LibraryFolder();
  if (folder.empty()) return {};
  for (const std::string& candidate : {folder + "/zelmar", folder + "/" + ZELMAR_BINDIR_FROM_LIBDIR + "/zelmar"}) {
    if (IsProgram(candidate)) return RealPath(candidate);
  }
  return {};
}

}  // namespace

const std::string& ConsoleHostProgram() {
  static const std::string program = FindHostProgram();
  return program;
}

}  // namespace zelmar
