// host_program.cpp - finds the console host program from the library's own file.
#include "platform/host_program.h"

#include "platform/home.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

// The way from an installed library's folder to the program folder (set by the build).
#ifndef ZELMAR_BINDIR_FROM_LIBDIR
#define ZELMAR_BINDIR_FROM_LIBDIR "../bin"
#endif

namespace zelmar {

namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string FolderOf(const std::string& file) {
  auto slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  return file.substr(0, slash ? slash : 1);
}

bool IsProgram(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string FindHostProgram() {
  const std::string folder = FolderOf(LibraryFile());
  if (folder.empty()) return {};
  for (const std::string& candidate :
       {folder + "/zelmar", folder + "/" + ZELMAR_BINDIR_FROM_LIBDIR + "/zelmar"}) {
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
