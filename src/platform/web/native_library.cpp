// native_library.cpp - plug-ins in a browser: native libraries can not be
// loaded into the module, so none is found. The page's host refuses plug-ins
// through the sandbox, which says so in an error.
#include "platform/native_library.h"

namespace zelmar {

void* LoadNativeLibrary(const std::string&) { return nullptr; }
void* NativeLibraryEntry(void*, const char*) { return nullptr; }
void UnloadNativeLibraries() {}

}  // namespace zelmar
