// file_names.cpp - listing a folder through opendir for file name completion.
#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace zelmar {

// The folder a typed path's entries are in, as the process opens it.
static std::string FolderToList(std::string_view base, std::string_view folderPart) {
  // An absolute folder stands alone and base is ignored.
  if (!folderPart.empty() && folderPart.front() == '/') return std::string(folderPart);
  std::string folder(base.empty() ? "." : base);
  // The separator is added only when missing: base "/a" with "b/" gives "/a/b/", and an empty base
  // gives "./b/".
  if (folder.back() != '/') folder += '/';
  folder += folderPart;
  return folder;
}

static bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> CompleteFileName(std::string_view base, std::string_view typed) {
  const size_t slash = typed.rfind('/');
  // The slash stays with the folder part: "src/ma" splits into "src/" and "ma", and "ma" alone
  // into "" and "ma".
  const std::string_view folderPart = slash == std::string_view::npos ? "" : typed.substr(0, slash + 1);
  const std::string_view start = typed.substr(folderPart.size());
  const std::string folder = FolderToList(base, folderPart);
  std::vector<std::string> paths;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return paths;
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (name.front() == '.' && (start.empty() || start.front() != '.')) continue;
    if (!name.starts_with(start)) continue;
    // Built from the folder as typed, not the one opened, so base never shows up in a completion.
    std::string path = std::string(folderPart) + std::string(name);
    if (IsFolder(folder + (folder.back() == '/' ? "" : "/") + std::string(name))) path += '/';
    paths.push_back(std::move(path));
  }
  closedir(listing);
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace zelmar
