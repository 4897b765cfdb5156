// state_folder.cpp - the XDG state and settings folders, found from the environment
// and made when missing.
#include "platform/state_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace zelmar {

// A base folder: the variable when it holds an absolute path (a relative one
// is to be ignored), else `fallback` in the home.
static std::string BaseFolder(const char* variable, const char* fallback) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return set;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + fallback;
  return {};
}

// Makes the folder and every missing one above it; true when it is there.
static bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The path of `name` in the library's folder under `base`; made when asked.
static std::string FileIn(std::string base, std::string_view name, bool make) {
  if (base.empty()) return {};
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string folder = base + "/zelmar";
  struct stat info {};
  bool there = stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  if (!there && !(make && MakeFolders(folder))) return {};
  return folder + "/" + std::string(name);
}

std::string StateFilePath(std::string_view name) {
  return FileIn(BaseFolder("XDG_STATE_HOME", "/.local/state"), name, true);
}

std::string ConfigFilePath(std::string_view name, bool make) {
  return FileIn(BaseFolder("XDG_CONFIG_HOME", "/.config"), name, make);
}

}  // namespace zelmar
