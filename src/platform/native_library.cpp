// native_library.cpp - plug-ins loaded with dlopen, entries found with dlsym.
#include "platform/native_library.h"

#include <dlfcn.h>

namespace zelmar {

// RTLD_NOW: a plug-in with an unresolved symbol fails here, where its import
// can report it, instead of ending the process at its first call.
// RTLD_LOCAL: plug-ins reach the library only through the table they are
// handed, so nothing of theirs needs to be global; two plug-ins with the same
// entry names (every plug-in has them) or helpers cannot capture each other's
// or a later library's symbols.
void* LoadNativeLibrary(const std::string& path) {
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* NativeLibraryEntry(void* library, const char* name) {
  dlerror();  // clears an earlier failure, so a null below is this lookup's
  return dlsym(library, name);
}

}  // namespace zelmar
