// open_document.cpp - the opener program started detached by a double fork.
#include "platform/open_document.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

extern char** environ;

namespace zelmar {

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::string FindOnPath(const std::string& program) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) return {};
    folders.remove_prefix(colon + 1);
  }
}

bool OpenDocumentWith(const std::string& opener, const std::string& document) {
  // Everything the children need is made here: between fork and exec only
  // async-signal-safe calls follow, as the host may run threads.
  std::string documentArgument = document.starts_with('-') ? "./" + document : document;
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), documentArgument.data(), nullptr};
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (devNull < 0) return false;
  // The status pipe tells whether the grandchild got to exec: its write end
  // closes on a successful exec, or carries one byte when exec failed.
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) {
    close(devNull);
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    // The middle child starts the opener and ends at once; the opener is
    // then the init process's child, which reaps it.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      dup2(devNull, 0);
      dup2(devNull, 1);
      dup2(devNull, 2);
      execve(argv[0], argv.data(), environ);
      const char failed = 1;
      (void)!write(status[1], &failed, 1);
      _exit(127);
    }
    if (grandchild < 0) {
      const char failed = 1;
      (void)!write(status[1], &failed, 1);
    }
    _exit(0);
  }
  close(devNull);
  close(status[1]);
  bool started = child > 0;
  if (started) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    char failed = 0;
    ssize_t got;
    while ((got = read(status[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    started = got == 0;
  }
  close(status[0]);
  return started;
}

}  // namespace zelmar
