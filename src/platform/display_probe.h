// display_probe.h - whether the display the environment names can be reached.
#pragma once

namespace zelmar {

enum class DisplayKind { None, X11, Wayland };

// Connects to the X server of DISPLAY, else the Wayland compositor of
// WAYLAND_DISPLAY, and disconnects again; gives the first that answered.
// The client libraries are loaded at run time, so a missing one counts as
// no display.
DisplayKind ReachableDisplay();

}  // namespace zelmar
