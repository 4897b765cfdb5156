// home.cpp - the library file and the library home, found with dladdr.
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

namespace zelmar {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

namespace {

// The file this code was loaded from, absolute, so that it keeps meaning the
// same place after a host's chdir. For code linked into the program, dladdr
// names the program as it was started (argv[0], possibly found through PATH
// and so without a folder): the kernel's own record is taken instead.
std::string FindLibraryFile() {
  Dl_info own{}, program{};
  if (!dladdr(reinterpret_cast<void*>(&FindLibraryFile), &own) || !own.dli_fname) return {};
  const void* programHeaders = reinterpret_cast<const void*>(getauxval(AT_PHDR));
  if (programHeaders && dladdr(programHeaders, &program) && program.dli_fbase == own.dli_fbase)
    return RealPath("/proc/self/exe");
  return RealPath(own.dli_fname);
}

std::string FindHome() {
  std::string folder = LibraryFolder();
  if (folder.empty()) folder = RealPath(".");
  // Installed, the resources lie in share/zelmar, reached from the library's
  // folder or from the program's; the build fixes both ways for its libdir.
  for (const char* way : {ZELMAR_HOME_FROM_LIBDIR, ZELMAR_HOME_FROM_BINDIR}) {
    std::string installed = folder + "/" + way;
    struct stat st{};
    if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
  }
  return folder;
}

}  // namespace

const std::string& LibraryFile() {
  static const std::string file = FindLibraryFile();
  return file;
}

const std::string& LibraryFolder() {
  static const std::string folder = [] {
    const std::string& file = LibraryFile();
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash ? slash : 1);
  }();
  return folder;
}

const std::string& LibraryHome() {
  static const std::string home = FindHome();
  return home;
}

// Found at load, before a host can change its working directory.
[[maybe_unused]] static const std::string& homeAtLoad = LibraryHome();

std::string HomePath(const std::string& relative) { return LibraryHome() + "/" + relative; }

}  // namespace zelmar
