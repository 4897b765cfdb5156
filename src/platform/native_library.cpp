// native_library.cpp - plug-ins loaded with dlopen, entries found with dlsym.
#include "platform/native_library.h"

#include <dlfcn.h>

#include <vector>

namespace zelmar {

// RTLD_NOW: a plug-in with an unresolved symbol fails here, where its import
// can report it, instead of ending the process at its first call.
// RTLD_LOCAL: plug-ins reach the library only through the table they are
// handed, so nothing of theirs needs to be global; two plug-ins with the same
// entry names (every plug-in has them) or helpers cannot capture each other's
// or a later library's symbols.
namespace {

// Every library loaded, once per load, for UnloadNativeLibraries.
std::vector<void*> loaded;

}  // namespace

void* LoadNativeLibrary(const std::string& path) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library) loaded.push_back(library);
  return library;
}

void UnloadNativeLibraries() {
  // The last loaded first: a plug-in may rely on one loaded before it.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) dlclose(*it);
  std::vector<void*>().swap(loaded);
}

void* NativeLibraryEntry(void* library, const char* name) {
  dlerror();  // clears an earlier failure, so a null below is this lookup's
  return dlsym(library, name);
}

}  // namespace zelmar
