/* A C host runs scripts that open and drop a thousand streams and a thousand
   programs: afterwards the process holds no more descriptors than before and
   no child of it is left, running or ended. */
#include <zelmar.h>

#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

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

int main(void) {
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
