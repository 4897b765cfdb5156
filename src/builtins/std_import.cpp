// std_import.cpp - std's import: loads native plug-ins from the Libraries
// folder of the library's module folder and connects them to the host
// function table.
#include <string>
#include <string_view>

#include "builtins/native.h"
#include "builtins/outside_calls.h"
#include "builtins/std_functions.h"
#include "core/console_services.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/sandbox.h"
#include "platform/home.h"
#include "platform/native_library.h"

namespace zelmar {

namespace {

const void* pluginTable = nullptr;

using ConnectEntry = void (*)(const void* table);
using InitEntry = void (*)();

// A name stays inside the Libraries folder: subfolders are fine, but not an
// absolute path, nor a ".." step that climbs out. Loading native code from
// anywhere a script names would make import a way to run any file.
bool StaysInLibraries(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Whether the plug-in says that it reaches outside the process (the data
// symbol ZelmarReachesOutside, not 0): the sandbox may then refuse its calls.
bool ReachesOutside(void* library) {
  auto* flag = static_cast<const int*>(NativeLibraryEntry(library, "ZelmarReachesOutside"));
  return flag && *flag;
}

// Loads one plug-in and calls its entries; false when it cannot be loaded.
// The functions a plug-in that reaches outside makes while it starts are
// guarded.
bool ImportOne(const std::string& name) {
  if (!StaysInLibraries(name)) return false;
  void* library = LoadNativeLibrary(ModulePath("Libraries/" + name + ".so"));
  if (!library) return false;
  OutsideReach guarded(ReachesOutside(library));
  if (auto connect = reinterpret_cast<ConnectEntry>(NativeLibraryEntry(library, "GetConnected"))) connect(pluginTable);
  if (auto init = reinterpret_cast<InitEntry>(NativeLibraryEntry(library, "InitLibrary"))) init();
  return true;
}

}  // namespace

void SetPluginTable(const void* table) { pluginTable = table; }

// Each argument names a plug-in; the first that cannot be loaded ends the
// import with an error, its later arguments left in the queue. An error that
// a plug-in raises while it starts stays pending for the caller, and ends the
// import as well: no further native code is started under a failed statement.
Value* StdImport() {
  while (!ErrorPending) {
    Value* argument = PopArgument();
    if (!argument) break;
    std::string name = ValueS(argument);
    if (ErrorPending || RefusedInSandbox(SandboxPlugins, "importing the library \"" + name + "\"")) return nullptr;
    if (!ImportOne(name)) {
      RaiseError("Can not import a library: \"" + name + "\"");
      return nullptr;
    }
    Services().libraryImported(name);  // its help file joins the help index
  }
  return nullptr;
}

}  // namespace zelmar
