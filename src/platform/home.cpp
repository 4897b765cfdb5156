// home.cpp - the library home, found from the library file with dladdr.
#include "platform/home.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

// The ways from an installed library or program to share/zelmar (set by the build).
#ifndef ZELMAR_HOME_FROM_LIBDIR
#define ZELMAR_HOME_FROM_LIBDIR "../share/zelmar"
#endif
#ifndef ZELMAR_HOME_FROM_BINDIR
#define ZELMAR_HOME_FROM_BINDIR "../share/zelmar"
#endif

namespace zelmar {

static std::string FindHome() {
  Dl_info info{};
  std::string folder = ".";
  if (dladdr(reinterpret_cast<void*>(&FindHome), &info) && info.dli_fname) {
    std::string file = info.dli_fname;
    auto slash = file.rfind('/');
    if (slash != std::string::npos) folder = file.substr(0, slash ? slash : 1);
  }
  // The file name may be relative (a program started as ./name): made
  // absolute now, it keeps meaning the same folder after a host's chdir.
  char absolute[PATH_MAX];
  if (realpath(folder.c_str(), absolute)) folder = absolute;
  // Installed, the resources lie in share/zelmar, reached from the library's
  // folder or from the program's; the build fixes both ways for its libdir.
  for (const char* way : {ZELMAR_HOME_FROM_LIBDIR, ZELMAR_HOME_FROM_BINDIR}) {
    std::string installed = folder + "/" + way;
    struct stat st{};
    if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
  }
  return folder;
}

const std::string& LibraryHome() {
  static const std::string home = FindHome();
  return home;
}

// Found at load, before a host can change its working directory.
[[maybe_unused]] static const std::string& homeAtLoad = LibraryHome();

std::string HomePath(const std::string& relative) { return LibraryHome() + "/" + relative; }

}  // namespace zelmar
