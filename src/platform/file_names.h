// file_names.h - the names of a folder's entries that complete a typed path.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// The paths that complete `typed` (a path being typed, up to the cursor): the
// entries of its folder whose names start with its last part, each as `typed`
// would read with the name complete, a folder with "/" after it; in name
// order. Hidden entries only when the last part starts with ".". A relative
// path is looked up in `base` (the working directory when it is empty).
std::vector<std::string> CompleteFileName(std::string_view base, std::string_view typed);

}  // namespace zelmar
