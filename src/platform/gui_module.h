// gui_module.h - finding the graphical dialogs module when a display is there.
#pragma once
#include <string>

namespace zelmar {

// True when DISPLAY or WAYLAND_DISPLAY names a display (set and not empty).
bool DisplayNamed();
// Loads the module at `path` and gives the address of its entry `name`; null
// when no display is named, or the module or the entry is missing.
void* GuiModuleEntry(const std::string& path, const char* name);
// Closes every module GuiModuleEntry loaded (a shutdown, once nothing uses
// the dialogs it gave).
void UnloadGuiModules();

}  // namespace zelmar
