// state_folder.cpp - the XDG state folder, found from the environment and made when missing.
#include "platform/state_folder.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace zelmar {

// The base folder: XDG_STATE_HOME when it is an absolute path (a relative one
// is to be ignored), else ~/.local/state.
static std::string StateHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return state;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state";
  return {};
}

// Makes the folder and every missing one above it; true when it is there.
static bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info{};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string StateFilePath(std::string_view name) {
  std::string base = StateHome();
  if (base.empty()) return {};
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string folder = base + "/zelmar";
  if (!MakeFolders(folder)) return {};
  return folder + "/" + std::string(name);
}

}  // namespace zelmar
