/* A C host runs scripts that open and drop a thousand streams and a thousand
   programs: afterwards the process holds no more descriptors than before and
   no child of it is left, running or ended. */
#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zelmar.h>

#include "check.h"

/* The number of open descriptors of this process. */
static int open_descriptors(void) {
  DIR* dir = opendir("/proc/self/fd");
  int count = 0;
  if (!dir) return -1;
  while (readdir(dir)) count++;
  closedir(dir);
  return count;
}

static void run(const char* script) {
  ZelmarExecuteCommands(script);
  CHECK(!ZelmarError());
  CHECK_TEXT(ZelmarErrorMessage_(), "");
}

/* Whether any process runs with exactly this command line (words joined by 0). */
static int command_runs(const char* words, size_t length) {
  DIR* proc = opendir("/proc");
  int found = 0;
  struct dirent* entry;
  while (proc && !found && (entry = readdir(proc))) {
    char path[300], line[256];
    snprintf(path, sizeof path, "/proc/%s/cmdline", entry->d_name);
    FILE* f = fopen(path, "rb");
    if (!f) continue;
    size_t n = fread(line, 1, sizeof line, f);
    fclose(f);
    found = n == length && memcmp(line, words, length) == 0;
  }
  if (proc) closedir(proc);
  return found;
}

/* A program still held by a variable when the process exits is ended with
   it, not left running as an orphan. */
static void held_program_ends_with_the_process(void) {
  static const char words[] =
      "sleep\0"
      "301.25";
  pid_t child = fork();
  if (child == 0) {
    ZelmarExecuteCommands("kept.program(\"sleep\", \"301.25\")");
    exit(ZelmarError() ? 2 : 0);
  }
  int status = 0;
  CHECK(waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  CHECK(!command_runs(words, sizeof words));
}

int main(void) {
  held_program_ends_with_the_process();
  char folder[] = "/tmp/zelmar-host-XXXXXX";
  CHECK(mkdtemp(folder) != NULL);
  CHECK(chdir(folder) == 0);
  int before = open_descriptors();
  CHECK(before > 0);

  /* Streams: temporaries, variables deleted, and one value opened again and
     again (each open closes the file it held). */
  run("repeat (1000) { fileStream(\"a.bin\") }");
  run("repeat (1000) { s.fstr(\"b.bin\"); s:write(1); delete s }");
  run("s.fstr\r\nrepeat (1000) { s:create(\"c.bin\"); s:open(\"c.bin\"); s:_def(\"d.bin\") }\r\ndelete s");
  CHECK(open_descriptors() == before);

  /* Programs: dropped while they run, ended by themselves, never started
     (the child that failed to run is reaped as well), and one value started
     again and again. */
  run("repeat (1000) { program(\"sleep\", \"30\") }");
  run("repeat (200) { p.program(\"true\"); p:await; delete p }");
  run("repeat (200) { program(\"no-such-program-anywhere\") }");
  run("p.program\r\nrepeat (200) { p:open(\"sleep\", \"30\") }\r\np:close\r\ndelete p");
  CHECK(open_descriptors() == before);
  errno = 0;
  CHECK(waitpid(-1, NULL, WNOHANG) == -1 && errno == ECHILD);

  unlink("a.bin");
  unlink("b.bin");
  unlink("c.bin");
  unlink("d.bin");
  CHECK(chdir("/") == 0);
  CHECK(rmdir(folder) == 0);
  return CHECK_RESULT();
}
