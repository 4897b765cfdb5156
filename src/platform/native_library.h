// native_library.h - loading native plug-in libraries and finding their entries.
#pragma once
#include <string>

namespace zelmar {

// Loads the dynamic library at `path` with every symbol bound at once; null
// when it is missing or cannot be loaded. A loaded library stays loaded.
void* LoadNativeLibrary(const std::string& path);
// The address of the entry `name` that `library` itself exports, or null.
void* NativeLibraryEntry(void* library, const char* name);
// Closes every library loaded (a shutdown, once nothing refers to their code).
void UnloadNativeLibraries();

}  // namespace zelmar
