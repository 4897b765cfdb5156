// folder_list.h - the names of the files in a folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// The names (not paths) of the regular files in `folder` whose names end in
// `suffix` and are longer than it, in byte order. None when the folder
// cannot be read.
std::vector<std::string> FilesInFolder(const std::string& folder, std::string_view suffix);

}  // namespace zelmar
