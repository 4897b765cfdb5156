// home.cpp - the library file, the library home and the module folder, found with dladdr.
#include "platform/home.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/auxv.h>
#include <sys/stat.h>

// The ways from an installed library or program to share/zelmar (set by the build).
#ifndef ZELMAR_HOME_FROM_LIBDIR
#define ZELMAR_HOME_FROM_LIBDIR "../share/zelmar"
#endif
#ifndef ZELMAR_HOME_FROM_BINDIR
#define ZELMAR_HOME_FROM_BINDIR "../share/zelmar"
#endif
// The ways from an installed library or program to the library's private
// folder of native code, lib/<multiarch>/zelmar (set by the build).
#ifndef ZELMAR_MODULES_FROM_LIBDIR
#define ZELMAR_MODULES_FROM_LIBDIR "zelmar"
#endif
#ifndef ZELMAR_MODULES_FROM_BINDIR
#define ZELMAR_MODULES_FROM_BINDIR "../lib/zelmar"
#endif

namespace zelmar {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

namespace {

// The file holding this code, and whether that is the program itself.
struct CodeFile {
  // Absolute, so that it keeps meaning the same place after a host's chdir.
  std::string path;
  // True for code linked into the program: the installed ways start from the
  // program folder then, not from the library folder.
  bool inProgram = false;
};

// For code linked into the program, dladdr names the program as it was
// started (argv[0], possibly found through PATH and so without a folder): the
// kernel's own record is taken instead.
CodeFile FindCodeFile() {
  Dl_info own{}, program{};
  if (!dladdr(reinterpret_cast<void*>(&FindCodeFile), &own) || !own.dli_fname) return {};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the auxiliary vector gives the address as an integer
  const void* programHeaders = reinterpret_cast<const void*>(getauxval(AT_PHDR));
  if (programHeaders && dladdr(programHeaders, &program) && program.dli_fbase == own.dli_fbase)
    return {RealPath("/proc/self/exe"), true};
  return {RealPath(own.dli_fname), false};
}

const CodeFile& Code() {
  static const CodeFile code = FindCodeFile();
  return code;
}

// Where the resources and the native code (plug-ins, the dialogs module) lie.
struct Places {
  // The library home: Help, Tutorials, Data and the plug-ins' help files.
  std::string home;
  // The folder of the native code; the home itself in the build tree, where
  // both lie beside the library.
  std::string modules;
};

Places FindPlaces() {
  std::string folder = LibraryFolder();
  if (folder.empty()) folder = RealPath(".");
  // Installed, the resources lie in share/zelmar, reached from the library's
  // folder or from the program's; the build fixes both ways for its libdir.
  // Native code does not belong in share: it lies in the library's private
  // folder, reached from the folder of the code.
  const char* modules = Code().inProgram ? ZELMAR_MODULES_FROM_BINDIR : ZELMAR_MODULES_FROM_LIBDIR;
  for (const char* way : {ZELMAR_HOME_FROM_LIBDIR, ZELMAR_HOME_FROM_BINDIR}) {
    std::string installed = folder + "/" + way;
    struct stat st {};
    if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {installed, folder + "/" + modules};
  }
  return {folder, folder};
}

const Places& LibraryPlaces() {
  static const Places places = FindPlaces();
  return places;
}

}  // namespace

const std::string& LibraryFile() { return Code().path; }

const std::string& LibraryFolder() {
  static const std::string folder = [] {
    const std::string& file = LibraryFile();
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash ? slash : 1);
  }();
  return folder;
}

const std::string& LibraryHome() { return LibraryPlaces().home; }

const std::string& ModuleFolder() { return LibraryPlaces().modules; }

// Found at load, before a host can change its working directory.
[[maybe_unused]] static const std::string& homeAtLoad = LibraryHome();

std::string HomePath(const std::string& relative) { return LibraryHome() + "/" + relative; }

std::string ModulePath(const std::string& relative) { return ModuleFolder() + "/" + relative; }

}  // namespace zelmar
