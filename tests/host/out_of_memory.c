/* Memory that runs out while a script runs is an error the host can read, and
   the library goes on working: the process is held to a small address space
   and scripts are run that grow without end. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <zelmar.h>

#include "check.h"

/* The address space in use now, in bytes. */
static unsigned long long MappedBytes(void) {
  unsigned long long pages = 0;
  FILE* f = fopen("/proc/self/statm", "r");
  if (f) {
    if (fscanf(f, "%llu", &pages) != 1) pages = 0;
    fclose(f);
  }
  return pages * 4096ULL;
}

/* Runs a script that should run out of memory; true when it ended with the
   out-of-memory error and the library then still runs scripts. */
static int RunsShort(const char* script, const char* cleanup) {
  ZelmarExecuteCommands(script);
  int failed = ZelmarError() != 0;
  const char* message = ZelmarErrorMessage_();
  int named = strstr(message, "Out of memory") != NULL;
  if (!failed || !named) printf("script: %s\nmessage: %s\n", script, message);
  ZelmarExecuteCommands(cleanup);
  const char* after = ZelmarExecuteS_("1 + 1");
  int works = after && strcmp(after, "2") == 0;
  if (!works) printf("after \"%s\": %s\n", script, ZelmarErrorMessage_());
  return failed && named && works;
}

int main(void) {
  /* The sanitizers map terabytes of shadow memory: no small limit fits them. */
  if (dlsym(RTLD_DEFAULT, "__asan_init")) {
    printf("skipped under the address sanitizer\n");
    return 0;
  }
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = MappedBytes() + (192ULL << 20);
  CHECK(setrlimit(RLIMIT_AS, &limit) == 0);

  static const struct {
    const char* script;
    const char* cleanup;
  } cases[] = {
      /* Small records without end: the pools ask for slab after slab. */
      {"items = []\r\nwhile (1) { items:append(\"abcdefgh\", 1, 2.5) }", "delete items"},
      /* A string doubled until no block can hold it. */
      {"s = \"0123456789abcdef\"\r\nwhile (1) { s = s + s }", "delete s"},
      /* Groups without end, each with a variable. */
      {"n = 0\r\nall {}\r\nwhile (1) { n = n + 1; execute(\"all\\\\g\" + n.string + \" { v = 1 }\") }", "delete all"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) CHECK(RunsShort(cases[i].script, cases[i].cleanup));

  /* Two shortages in a row, the first one's data still held: the second run
     starts without the reserve and runs out of memory altogether, early or
     late. Both end with the error; freeing the data through the exports,
     which need no memory, lets the library run again. */
  ZelmarObject* main_group = ZelmarMainObject();
  const char* growers[] = {"first = []\r\nwhile (1) { first:append(\"abcdefgh\") }",
                           "second = []\r\nwhile (1) { second:append(\"abcdefgh\") }"};
  for (int i = 0; i < 2; ++i) {
    ZelmarExecuteCommands(growers[i]);
    CHECK(ZelmarError());
    const char* message = ZelmarErrorMessage_();
    if (!strstr(message, "Out of memory")) printf("%s\n", message);
    CHECK(strstr(message, "Out of memory") != NULL);
  }
  ZelmarObject* first = ZelmarFindObject(main_group, "first");
  CHECK(first != NULL);
  ZelmarFreeObject(first);
  ZelmarFreeObject(ZelmarFindObject(main_group, "second")); /* null when never made */
  CHECK(RunsShort(growers[0], "delete first"));
  return CHECK_RESULT();
}
