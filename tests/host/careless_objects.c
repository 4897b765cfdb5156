/* careless_objects.c - a C host misusing objects: freeing what runs or what
   stands, parents that are no groups, tables without routines and native
   routines that call themselves back. Each ends in an error, never a fault. */
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* Whether the pending error's first line is `first`; clears the error. */
static int FailedWith(const char* first) {
  if (!ZelmarError()) return 0;
  const char* text = ZelmarErrorMessage_();
  size_t n = strlen(first);
  return strncmp(text, first, n) == 0 && (text[n] == 0 || text[n] == '\r');
}

/* ---- Freeing a function or group that is running ----------------------- */

static ZelmarObject* victim; /* what the running routine frees */

static ZelmarValue* FreeVictim(void) {
  ZelmarFreeObject(victim);
  return ZelmarPushIValue(ZelmarError());
}

static void FreeingRunning(void) {
  ZelmarObject* main_group = ZelmarMainObject();
  ZelmarObject* g = ZelmarCreateGroup("runningGroup", main_group);
  ZelmarObject* own = ZelmarCreateFunction("freeOwn", FreeVictim, g);
  ZelmarObject* cls = ZelmarCreateGroup("runningClass", main_group);
  ZelmarObject* add = ZelmarCreateFunction("_add", FreeVictim, cls);
  struct {
    const char* script;
    ZelmarObject* victim;
    const char* message;
  } cases[] = {
      {"runningGroup\\freeOwn()", own, "The object is in use and can not be deleted: \"runningGroup\\freeOwn\""},
      {"runningGroup\\freeOwn()", g, "The object is in use and can not be deleted: \"runningGroup\""},
      /* A special method runs without the evaluator's call. */
      {"v.runningClass\r\nv + 1", add, "The object is in use and can not be deleted: \"runningClass\\_add\""},
      {"w.runningClass\r\nw + 1", cls, "The object is in use and can not be deleted: \"runningClass\""},
  };
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    victim = cases[k].victim;
    ZelmarExecuteCommands(cases[k].script);
    CHECK(FailedWith(cases[k].message));
  }
  CHECK(ZelmarFindObject(g, "freeOwn") == own && ZelmarFindObject(cls, "_add") == add);
  ZelmarExecuteCommands("delete v, w");
  CHECK(!ZelmarError());
  /* Once nothing runs, both go. */
  ZelmarFreeObject(g);
  ZelmarFreeObject(cls);
  CHECK(!ZelmarError() && ZelmarFindObject(main_group, "runningGroup") == 0);
  CHECK(ZelmarFindObject(main_group, "runningClass") == 0);
}

/* A plug-in that frees std\import while import starts it. */
static void FreeingImportWhileItRuns(void) {
  ZelmarExecuteCommands("import(\"test/freeing\")");
  CHECK(FailedWith("The object is in use and can not be deleted: \"import\""));
  CHECK(ZelmarFindObject(ZelmarStandardLibrary(), "import") != 0);
}

/* ---- The standing tree ------------------------------------------------ */

static void FreeingStanding(void) {
  struct {
    ZelmarObject* object;
    const char* path;
  } standing[] = {
      {ZelmarStandardLibrary(), "std"},  {ZelmarMainObject(), "main"},    {ZelmarPreprozessorObject(), "pre"},
      {ZelmarIntegerClass(), "integer"}, {ZelmarStringClass(), "string"}, {ZelmarObjectClass(), "object"},
  };
  for (size_t k = 0; k < sizeof standing / sizeof standing[0]; ++k) {
    CHECK(ZelmarFreeObject(standing[k].object) == 0);
    char expected[96];
    snprintf(expected, sizeof expected, "The object is in use and can not be deleted: \"%s\"", standing[k].path);
    int refused = FailedWith(expected);
    if (!refused) printf("freeing %s was not refused\n", standing[k].path);
    CHECK(refused);
    CHECK(ZelmarObjectName_(standing[k].object)[0] != 0);
  }
  CHECK(ZelmarExecuteI("2 + 3") == 5 && !ZelmarError());
}

/* ---- Parents that are no groups --------------------------------------- */

static ZelmarValue* Nothing(void) { return 0; }

/* Each export that makes an object under a parent, by number. */
static ZelmarObject* MakeUnder(int kind, ZelmarObject* p, ZelmarObject* g) {
  switch (kind) {
    case 0: return ZelmarCreateGroup("a", p);
    case 1: return ZelmarCreateFunction("a", Nothing, p);
    case 2: return ZelmarCreateIVariable("a", 1, p);
    case 3: return ZelmarCreateFVariable("a", 1, p);
    case 4: return ZelmarCreateQVariable("a", 1, p);
    case 5: return ZelmarCreateDVariable("a", 1, p);
    case 6: return ZelmarCreateBVariable("a", 1, p);
    case 7: return ZelmarCreateSVariable("a", "x", p);
    case 8: return ZelmarCreatePVariable("a", g, p);
    default: return ZelmarCreateVVariable("a", p);
  }
}

static void ParentsThatAreNoGroups(void) {
  ZelmarObject* g = ZelmarCreateGroup("parents", 0);
  ZelmarObject* variable = ZelmarCreateIVariable("number", 5, g);
  ZelmarObject* function = ZelmarCreateFunction("routine", Nothing, g);
  unsigned char table[16] = {3, 'k', 0, 0, 1, 0, 0, 0, 0}; /* integer k = 1 */
  ZelmarObject* parents[] = {variable, function};
  for (int k = 0; k < 2; ++k) {
    for (int kind = 0; kind < 10; ++kind) {
      CHECK(MakeUnder(kind, parents[k], g) == 0);
      CHECK(FailedWith("The host gave a parent that is not a group."));
    }
    CHECK(ZelmarExtractObject(parents[k], table) == 0);
    CHECK(FailedWith("The host gave a parent that is not a group."));
  }
  CHECK(ZelmarChildCount(g) == 2 && ZelmarVariableI(variable) == 5);
  ZelmarFreeObject(g);
}

/* ---- Finding in nothing, tables without routines ------------------------ */

static void FindingAndExtracting(void) {
  ZelmarObject* g = ZelmarCreateGroup("extracting", 0);
  ZelmarObject* number = ZelmarCreateIVariable("main", 1, g);
  CHECK(ZelmarFindObject(0, "main") == 0 && ZelmarFindObject(0, "std") == 0);
  CHECK(ZelmarFindObject(number, "main") == 0 && !ZelmarError());

  /* A function entry with routine 0, at the top and inside a group. */
  ZelmarNativeRoutine none = 0;
  unsigned char flat[32], nested[40];
  size_t n = 0;
  flat[n++] = 3, memcpy(flat + n, "k", 2), n += 2, flat[n++] = 0;
  memset(flat + n, 0, 4), n += 4;
  flat[n++] = 2, memcpy(flat + n, "f", 2), n += 2;
  memcpy(flat + n, &none, sizeof none), n += sizeof none;
  flat[n++] = 0;
  size_t m = 0;
  nested[m++] = 1, memcpy(nested + m, "lib", 4), m += 4;
  memcpy(nested + m, flat, n), m += n;
  nested[m++] = 0;
  const unsigned char* tables[] = {flat, nested};
  for (int k = 0; k < 2; ++k) {
    CHECK(ZelmarExtractObject(g, tables[k]) == 0);
    CHECK(FailedWith("The host gave a function entry without a routine: \"f\""));
    CHECK(ZelmarChildCount(g) == 1); /* nothing of the table was made */
  }
  ZelmarFreeObject(g);
}

/* ---- Native routines calling themselves back --------------------------- */

static ZelmarObject* recursing;

static ZelmarValue* CallsItself(void) {
  ZelmarCall(recursing, 0, 0);
  return 0;
}

static ZelmarValue* AddsItself(void) {
  ZelmarValue* argument = 0;
  ZelmarPopValueAddress(&argument);
  return ZelmarOperateValue(ZELMAR_OP_ADD, ZelmarThis(), argument);
}

static ZelmarValue* SetsItself(void) {
  ZelmarValue* argument = 0;
  ZelmarPopValueAddress(&argument);
  ZelmarSetValue(ZelmarThis(), argument);
  return 0;
}

static ZelmarValue* RunsItself(void) {
  ZelmarExecute("runsItself()");
  return 0;
}

static void RecursionAcrossTheBoundary(void) {
  /* A native calling itself is stopped by the stack check, one that runs a
     text by the count of the calls open. */
  const char* tooDeep = "Recursion too deep: the nesting of calls and expressions exhausted the stack";
  const char* tooMany = "Recursion too deep: more than 250 calls open at once";
  ZelmarObject* main_group = ZelmarMainObject();
  recursing = ZelmarCreateFunction("callsItself", CallsItself, main_group);
  ZelmarObject* cls = ZelmarCreateGroup("recursingClass", main_group);
  ZelmarCreateFunction("_add", AddsItself, cls);
  ZelmarCreateFunction("_set", SetsItself, cls);
  ZelmarCreateFunction("runsItself", RunsItself, main_group);
  const char* scripts[] = {"callsItself()", "r.recursingClass\r\nr + 1", "s.recursingClass\r\ns = 1", "runsItself()"};
  for (size_t k = 0; k < sizeof scripts / sizeof scripts[0]; ++k) {
    ZelmarExecuteCommands(scripts[k]);
    int stopped = FailedWith(k == 3 ? tooMany : tooDeep);
    if (!stopped) printf("\"%s\" did not stop\n", scripts[k]);
    CHECK(stopped);
  }
  /* Called by the host itself. */
  ZelmarCall(recursing, 0, 0);
  CHECK(FailedWith(tooDeep));
  ZelmarExecuteCommands("delete r, s, callsItself, runsItself, recursingClass");
  CHECK(!ZelmarError());
}

int main(int argc, char** argv) {
  struct {
    const char* name;
    void (*run)(void);
  } cases[] = {
      {"running", FreeingRunning},       {"import", FreeingImportWhileItRuns},
      {"standing", FreeingStanding},     {"parents", ParentsThatAreNoGroups},
      {"extract", FindingAndExtracting}, {"recursion", RecursionAcrossTheBoundary},
  };
  /* One case by name, or all of them. */
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
    if (argc < 2 || strcmp(argv[1], cases[k].name) == 0) cases[k].run();
  return CHECK_RESULT();
}
