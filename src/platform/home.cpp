// home.cpp - the library home, found from the library file with dladdr.
#include "platform/home.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace zelmar {

static std::string FindHome() {
  Dl_info info{};
  std::string folder = ".";
  if (dladdr(reinterpret_cast<void*>(&FindHome), &info) && info.dli_fname) {
    std::string file = info.dli_fname;
    auto slash = file.rfind('/');
    if (slash != std::string::npos) folder = file.substr(0, slash ? slash : 1);
  }
  std::string installed = folder + "/../share/zelmar";
  struct stat st{};
  if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
  return folder;
}

const std::string& LibraryHome() {
  static const std::string home = FindHome();
  return home;
}

std::string HomePath(const std::string& relative) { return LibraryHome() + "/" + relative; }

}  // namespace zelmar
