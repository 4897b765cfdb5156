// display_probe.cpp - a trial connection to the X server or the Wayland
// compositor, through their client libraries loaded with dlopen.
#include "platform/display_probe.h"

#include <dlfcn.h>

#include <cstdlib>

namespace zelmar {

namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Each probe loads the client library, connects and disconnects; true when
// the connection was made without error.
bool XServerAnswers() {
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) return false;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool answers = false;
  if (connect && hasError && disconnect) {
    void* connection = connect(nullptr, nullptr);
    answers = connection && hasError(connection) == 0;
    if (connection) disconnect(connection);  // an erroneous connection is freed the same way
  }
  dlclose(xcb);
  return answers;
}

bool CompositorAnswers() {
  void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!wayland) return false;
  using Connect = void* (*)(const char*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(wayland, "wl_display_connect"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(wayland, "wl_display_disconnect"));
  bool answers = false;
  if (connect && disconnect) {
    if (void* display = connect(nullptr)) {
      answers = true;
      disconnect(display);
    }
  }
  dlclose(wayland);
  return answers;
}

}  // namespace

DisplayKind ReachableDisplay() {
  if (Named("DISPLAY") && XServerAnswers()) return DisplayKind::X11;
  if (Named("WAYLAND_DISPLAY") && CompositorAnswers()) return DisplayKind::Wayland;
  return DisplayKind::None;
}

}  // namespace zelmar
