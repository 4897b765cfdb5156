// gui_module.cpp - the graphical dialogs module, loaded with dlopen only when
// the environment names a display.
#include "platform/gui_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace zelmar {

namespace {

// The modules loaded, each once per load, for UnloadGuiModules.
std::vector<void*> modules;

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

bool DisplayNamed() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

// RTLD_LOCAL: the module's Qt symbols stay out of the host's way.
// RTLD_NODELETE: closing the module (a shutdown) gives back its handle but
// leaves its code mapped. Qt cannot be unloaded from a running process: the
// application object the module made lives on, with its threads and the
// message handler it installed, and so does what Qt's libraries set up as
// they loaded.
void* GuiModuleEntry(const std::string& path, const char* name) {
  if (!DisplayNamed()) return nullptr;
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!module) return nullptr;
  modules.push_back(module);
  dlerror();
  return dlsym(module, name);
}

void UnloadGuiModules() {
  for (void* module : modules) dlclose(module);
  std::vector<void*>().swap(modules);
}

}  // namespace zelmar
