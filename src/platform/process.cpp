// process.cpp - started programs through posix_spawnp and waitid.
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace zelmar {

namespace {

// Tests (or, with `block`, waits for) the end of a child without reaping it.
// Gives 1 when it ended, 0 when it runs, -1 when it is not (or no more) ours.
int Ended(int32_t handle, bool block) {
  siginfo_t info;
  for (;;) {
    std::memset(&info, 0, sizeof info);
    int options = WEXITED | WNOWAIT | (block ? 0 : WNOHANG);
    if (waitid(P_PID, static_cast<id_t>(handle), &info, options) == 0) return info.si_pid != 0 ? 1 : 0;
    if (errno != EINTR) return -1;
  }
}

// Attributes that give the child default signal handling and an empty signal
// mask, whatever the host set for itself.
struct SpawnAttributes {
  posix_spawnattr_t attr;
  SpawnAttributes() {
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

// Sends SIGKILL when the child still runs, then reaps it.
void KillAndReap(int32_t handle) {
  int state = Ended(handle, false);
  // A child that is not ours (reaped elsewhere) may have lent its number to
  // another process: leave it alone.
  if (state < 0) return;
  if (state == 0) kill(handle, SIGKILL);
  while (waitpid(handle, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// The programs started and not yet ended. A program lives as long as the
// value that started it; one still held when the process exits (a variable
// of a script that ended) is ended then, not left running as an orphan.
// Never destroyed at the end: the exit handler may run after static
// destructors. EndStartedPrograms frees it.
std::vector<int32_t>* started = nullptr;
std::vector<int32_t>& Started() {
  if (!started) started = new std::vector<int32_t>;
  return *started;
}

void EndStartedAtExit() {
  if (!started) return;
  for (int32_t handle : *started) KillAndReap(handle);
  started->clear();
}

void Remember(int32_t handle) {
  static bool registered = std::atexit(EndStartedAtExit) == 0;
  (void)registered;
  Started().push_back(handle);
}

void Forget(int32_t handle) {
  std::vector<int32_t>& programs = Started();
  auto it = std::find(programs.begin(), programs.end(), handle);
  if (it != programs.end()) programs.erase(it);
}

}  // namespace

void EndStartedPrograms() {
  EndStartedAtExit();
  delete started;
  started = nullptr;
}

int32_t StartProgram(const char* file, std::string_view parameters) {
  return StartProgramWith(file, SplitParameters(parameters));
}

// A name without a folder is looked for in the working directory first, then
// along PATH, as a Windows-written script expects of program("run.sh"); a
// name with a folder is taken as it stands. No shell sees the name.
static bool RunsFromWorkingDirectory(const char* file) {
  if (std::strchr(file, '/')) return false;
  struct stat info {};
  return stat(file, &info) == 0 && S_ISREG(info.st_mode) && access(file, X_OK) == 0;
}

int32_t StartProgramWith(const char* file, std::vector<std::string> words) {
  if (!file || !*file) return 0;
  const std::string here = RunsFromWorkingDirectory(file) ? std::string("./") + file : std::string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(file));
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  SpawnAttributes attributes;
  pid_t pid = 0;
  // glibc reports a program that can not be run as an error here, and has
  // reaped the child that tried.
  int failed = here.empty() ? posix_spawnp(&pid, file, nullptr, &attributes.attr, argv.data(), environ)
                            : posix_spawn(&pid, here.c_str(), nullptr, &attributes.attr, argv.data(), environ);
  if (failed != 0 || pid <= 0) return 0;
  Remember(pid);
  return pid;
}

bool ProgramRunning(int32_t handle) { return handle > 0 && Ended(handle, false) == 0; }

void AwaitProgram(int32_t handle) {
  if (handle > 0) Ended(handle, true);
}

void EndProgram(int32_t handle) {
  if (handle <= 0) return;
  Forget(handle);
  KillAndReap(handle);
}

}  // namespace zelmar
