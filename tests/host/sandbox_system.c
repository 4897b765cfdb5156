/* sandbox_system.c - a C host refuses the process's surroundings: with
   ZELMAR_SANDBOX_SYSTEM every function of the os plug-in is refused, whether
   it was imported before the sandbox was set or after, by whatever path it is
   called (an alias, a pointer, a host's native with ZelmarCall), and nothing
   of the environment or the working folder changes; other plug-ins' functions
   and the other flags stay as they were. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

#define REFUSED "Refused in the sandbox: "

/* The first line of the pending message, "" when none (the error is read). */
static const char* FirstLine(void) {
  static char line[512];
  if (!ZelmarError()) return "";
  snprintf(line, sizeof line, "%s", ZelmarErrorMessage_());
  line[strcspn(line, "\r\n")] = 0;
  return line;
}

/* hostEnv(name): a native of the host that calls os\env with ZelmarCall. */
static ZelmarValue* HostEnv(void) {
  ZelmarValue* name = 0;
  if (!ZelmarPopValueAddress(&name)) return 0;
  ZelmarObject* os = ZelmarFindObject(ZelmarStandardLibrary(), "os");
  ZelmarObject* env = os ? ZelmarFindObject(os, "env") : 0;
  return ZelmarCall(env, ZelmarArguments1(ZelmarPushDuplicatedValue(name)), 0);
}

struct Refused {
  const char* script;
  const char* function; /* the path named in the refusal */
};

/* Every os function, straight and roundabout. */
static const struct Refused kRefused[] = {
    {"leak = os\\env(\"HOME\")", "os\\env"},
    {"leak = os\\env(\"NOT_SET_ANYWHERE\", \"default\")", "os\\env"},
    {"os\\setEnv(\"ZELMAR_SANDBOXED\", \"escaped\")", "os\\setEnv"},
    {"os\\unsetEnv(\"ZELMAR_KEPT\")", "os\\unsetEnv"},
    {"leak = os\\folder()", "os\\folder"},
    {"os\\changeFolder(\"/\")", "os\\changeFolder"},
    {"leak = os\\processId()", "os\\processId"},
    {"leak = std\\os\\env(\"HOME\")", "os\\env"},
    {"f = @std\\os\\changeFolder\r\nmain\\(f)(\"/\")", "os\\changeFolder"},
    {"o.object\r\no:import(std\\os)\r\no\\setEnv(\"ZELMAR_SANDBOXED\", \"escaped\")", "os\\setEnv"},
    {"b = { os\\unsetEnv(\"ZELMAR_KEPT\") }\r\nb:call", "os\\unsetEnv"},
    {"leak = execute(\"os\\folder()\")", "os\\folder"},
    {"leak = hostEnv(\"HOME\")", "os\\env"},
};

/* Nothing got out: the environment and the working folder are as they were,
   and no script kept what it read. */
static void NothingChanged(const char* script, const char* folder) {
  char now[4096];
  const char* kept = getenv("ZELMAR_KEPT");
  if (getenv("ZELMAR_SANDBOXED") || !kept || strcmp(kept, "here") != 0 || !getcwd(now, sizeof now) ||
      strcmp(now, folder) != 0 || ZelmarFindObject(ZelmarMainObject(), "leak")) {
    printf("escaped the sandbox: %s\n", script);
    check_failures++;
  }
}

static void Forget(void) {
  static const char* names[] = {"leak", "f", "o", "b"};
  for (size_t i = 0; i < sizeof names / sizeof names[0]; i++) {
    ZelmarObject* o = ZelmarFindObject(ZelmarMainObject(), names[i]);
    if (o) ZelmarFreeObject(o);
  }
}

static void AllRefused(const char* when, const char* folder) {
  for (size_t i = 0; i < sizeof kRefused / sizeof kRefused[0]; i++) {
    ZelmarExecuteCommands(kRefused[i].script);
    char expected[256];
    snprintf(expected, sizeof expected, REFUSED "calling \"%s\"", kRefused[i].function);
    const char* line = FirstLine();
    if (strcmp(line, expected) != 0) {
      printf("%s: not refused as \"%s\" but \"%s\": %s\n", when, expected, line, kRefused[i].script);
      check_failures++;
    }
    NothingChanged(kRefused[i].script, folder);
    Forget();
  }
}

/* The refusal names the function and the call, as every error does. */
static void RefusalReadsLikeAnError(void) {
  ZelmarExecuteCommands("os\\processId()");
  CHECK(ZelmarError());
  CHECK_TEXT(ZelmarErrorMessage_(), REFUSED "calling \"os\\processId\"\r\nIn function: \"os\\processId\"");
}

/* The system flag leaves the other plug-ins and services alone, and the
   other flags leave os alone. */
static void OthersStay(void) {
  ZelmarSetSandbox(ZELMAR_SANDBOX_SYSTEM);
  CHECK(ZelmarExecuteI("numbers\\modulo(-7, 3)") == 2 && !ZelmarError());
  CHECK_TEXT(ZelmarExecuteS_("time\\formatUtc(\"%F\", 0)"), "1970-01-01");
  CHECK(!ZelmarError());
  ZelmarExecuteCommands("import(\"regex\")");
  CHECK(ZelmarExecuteI("regex\\match?(\"a+\", \"aa\")") == 1 && !ZelmarError());
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL & ~ZELMAR_SANDBOX_SYSTEM);
  CHECK(ZelmarExecuteI("os\\processId()") == (int32_t)getpid() && !ZelmarError());
  ZelmarSetSandbox(0);
}

int main(void) {
  char folder[4096];
  CHECK(getcwd(folder, sizeof folder) != NULL);
  unsetenv("ZELMAR_SANDBOXED");
  setenv("ZELMAR_KEPT", "here", 1);
  ZelmarCreateFunction("hostEnv", HostEnv, ZelmarMainObject());

  /* Imported before the sandbox: its functions work, then are refused. */
  ZelmarExecuteCommands("import(\"os\", \"numbers\", \"time\")");
  CHECK(!ZelmarError());
  CHECK_TEXT(ZelmarExecuteS_("os\\env(\"ZELMAR_KEPT\")"), "here");
  CHECK_TEXT(ZelmarExecuteS_("hostEnv(\"ZELMAR_KEPT\")"), "here");
  CHECK(!ZelmarError());
  CHECK(ZelmarSetSandbox(ZELMAR_SANDBOX_SYSTEM) == 0);
  AllRefused("imported before", folder);
  RefusalReadsLikeAnError();
  /* A refused function is refused for a host's ZelmarCall too. */
  ZelmarObject* processId = ZelmarFindObject(ZelmarFindObject(ZelmarStandardLibrary(), "os"), "processId");
  CHECK(ZelmarCall(processId, 0, 0) == 0);
  CHECK_TEXT(FirstLine(), REFUSED "calling \"os\\processId\"");
  /* The whole sandbox refuses os too (and import itself). */
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL);
  AllRefused("all refused", folder);

  /* Imported after the sandbox was set (plug-ins allowed): its functions are
     made refused. */
  ZelmarSetSandbox(0);
  ZelmarFreeObject(ZelmarFindObject(ZelmarStandardLibrary(), "os"));
  CHECK(!ZelmarError() && ZelmarFindObject(ZelmarStandardLibrary(), "os") == 0);
  ZelmarSetSandbox(ZELMAR_SANDBOX_SYSTEM);
  ZelmarExecuteCommands("import(\"os\")");
  CHECK(!ZelmarError() && ZelmarFindObject(ZelmarStandardLibrary(), "os") != 0);
  AllRefused("imported after", folder);
  /* Importing it again while sandboxed changes nothing. */
  ZelmarExecuteCommands("import(\"os\")");
  CHECK(!ZelmarError());
  AllRefused("imported again", folder);

  OthersStay();
  /* Setting 0 gives every function back. */
  CHECK(ZelmarExecuteI("os\\processId()") == (int32_t)getpid() && !ZelmarError());
  ZelmarExecuteCommands("os\\setEnv(\"ZELMAR_SANDBOXED\", \"allowed\")");
  CHECK(!ZelmarError() && getenv("ZELMAR_SANDBOXED") && strcmp(getenv("ZELMAR_SANDBOXED"), "allowed") == 0);
  return CHECK_RESULT();
}
