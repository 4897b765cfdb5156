// folder_list.cpp - listing a folder's files with opendir and stat.
#include "platform/folder_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace zelmar {

// Lists a folder by testing each entry's name first and calling stat only on those that match,
// then sorts, since readdir promises no order.
static bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> FilesInFolder(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    // With suffix ".txt", "a.txt" passes but a file named just ".txt" does not.
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
    if (IsRegularFile(folder + "/" + std::string(name))) names.emplace_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zelmar
