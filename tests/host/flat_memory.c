/* flat_memory.c - a host that calls in, runs texts and makes values in a loop
   keeps flat memory: a million of each kind (fewer under the sanitizers) leave
   what a hundred thousand left. Also the lifetimes zelmar.h promises: a result
   serves as the next run's operand, pushed values serve several runs, and
   freeing refuses what is not the host's. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* Live bytes as the sanitizer's allocator counts them, when it is there; the
   resident size otherwise (the library's pools keep freed records for reuse,
   so a leak shows as growth there). */
extern size_t __sanitizer_get_current_allocated_bytes(void) __attribute__((weak));

static long MemoryInUse(void) {
  if (__sanitizer_get_current_allocated_bytes) return (long)__sanitizer_get_current_allocated_bytes();
  long pages = 0, resident = 0;
  FILE* statm = fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  fclose(statm);
  return resident * 4096;
}

static ZelmarObject* twice;  /* twice(n) { return n * 2 } */
static ZelmarObject* nested; /* a native routine that calls twice itself */
static ZelmarValue* seven;   /* a created value the loops pass as an argument */

static ZelmarValue* NestedRoutine(void) {
  ZelmarValue* n = 0;
  ZelmarPopValueAddress(&n);
  return ZelmarCall(twice, ZelmarArguments1(ZelmarPushIValue(ZelmarValueI(n) + 1)), 0);
}

/* One step of each kind; gives 0 when the step went wrong. */
typedef int (*Step)(long i);

static int CallWithCreated(long i) {
  (void)i;
  return ZelmarValueI(ZelmarCall(twice, ZelmarArguments1(seven), 0)) == 14;
}
static int CallWithPushed(long i) {
  int ok = ZelmarValueI(ZelmarCall(twice, ZelmarArguments1(ZelmarPushIValue((int32_t)i)), 0)) == 2 * (int32_t)i;
  if (i % 1000 == 0) ok = ok && ZelmarReleaseTemporaries() == 1;
  return ok;
}
static int CallNested(long i) {
  (void)i;
  return ZelmarValueI(ZelmarCall(nested, ZelmarArguments1(seven), 0)) == 16;
}
static int RunValue(long i) {
  (void)i;
  return ZelmarValueI(ZelmarExecute("twice(20) + 2")) == 42;
}
static int RunTyped(long i) {
  (void)i;
  return ZelmarExecuteI("3 * 4") == 12 && strcmp(ZelmarExecuteS_("\"a\" << 1"), "a1") == 0;
}
static int RunCommands(long i) {
  (void)i;
  ZelmarExecuteCommands("counter += 1");
  return !ZelmarError();
}
static int Operate(long i) {
  (void)i;
  return ZelmarValueI(ZelmarOperateValue(ZELMAR_OP_ADD, seven, seven)) == 14;
}
static int CreateAndFree(long i) {
  ZelmarValue* made = ZelmarCreateSValue("made");
  ZelmarValue* copy = ZelmarDuplicateValue(made);
  ZelmarValue* queue = ZelmarCreateQueueValue();
  ZelmarAppendItem(queue, ZelmarCreateIValue((int32_t)i));
  int ok = strcmp(ZelmarValueS_(copy), "made") == 0 && ZelmarItemCount(queue) == 1;
  return ok && ZelmarFreeValue(made) && ZelmarFreeValue(copy) && ZelmarFreeValue(queue);
}

static void StaysFlat(const char* name, Step step, long count) {
  long warm = count / 10, failures = 0, start = 0;
  for (long i = 0; i < count; ++i) {
    if (i == warm) start = MemoryInUse();
    if (!step(i)) ++failures;
  }
  long grown = MemoryInUse() - start;
  printf("%-16s %ld steps, grew %ld bytes\n", name, count, grown);
  CHECK(failures == 0);
  CHECK(grown < 1024 * 1024); /* a leak of a byte a step would be 0.9 MB */
}

/* The lifetimes between runs. */
static void Lifetimes(void) {
  /* A result is the next run's operand. */
  ZelmarValue* a = ZelmarCall(twice, ZelmarArguments1(seven), 0);
  ZelmarValue* b = ZelmarOperateValue(ZELMAR_OP_ADD, a, a);
  CHECK(ZelmarValueI(b) == 28);
  /* A run that gives back the result of the one before keeps it. */
  ZelmarValue* same = ZelmarOperateValue(ZELMAR_OP_ASSIGN, b, seven);
  CHECK(ZelmarValueI(same) == 7);
  CHECK(ZelmarValueI(ZelmarExecute("1")) == 1);
  /* Values pushed first serve several runs. */
  ZelmarValue* pushed[3] = {ZelmarPushIValue(1), ZelmarPushIValue(2), ZelmarPushIValue(3)};
  for (int k = 0; k < 3; ++k) CHECK(ZelmarValueI(ZelmarCall(twice, ZelmarArguments1(pushed[k]), 0)) == 2 * (k + 1));
  CHECK(ZelmarValueI(pushed[0]) == 1);
  /* A copy outlives the runs. */
  ZelmarValue* kept = ZelmarDuplicateValue(ZelmarCall(twice, ZelmarArguments1(seven), 0));
  for (int k = 0; k < 3; ++k) ZelmarExecuteI("0");
  CHECK(ZelmarValueI(kept) == 14);
  CHECK(ZelmarFreeValue(kept) == 1);
  CHECK(ZelmarReleaseTemporaries() == 1 && !ZelmarError());

  /* Only the host's own values can be freed. */
  ZelmarObject* variable = ZelmarCreateIVariable("owned", 4, ZelmarMainObject());
  ZelmarValue* queue = ZelmarCreateQueueValue();
  ZelmarValue* item = ZelmarCreateIValue(1);
  ZelmarAppendItem(queue, item);
  ZelmarValue* notOwn[] = {ZelmarPushIValue(1), ZelmarVariableValue(variable), item};
  for (size_t k = 0; k < sizeof notOwn / sizeof notOwn[0]; ++k) {
    CHECK(ZelmarFreeValue(notOwn[k]) == 0);
    CHECK_TEXT(ZelmarErrorMessage_(), "The host gave a value to free that is not its own.");
  }
  CHECK(ZelmarFreeValue(0) == 0 && ZelmarError());
  ZelmarErrorMessage_();
  CHECK(ZelmarFreeValue(queue) == 1);
  CHECK(ZelmarFreeValue(queue) == 0); /* twice is refused, not a double free */
  ZelmarErrorMessage_();
  ZelmarFreeObject(variable);
}

/* A result whose _del runs script code when the next run frees it: the code
   makes temporaries, calls the host back and runs more code meanwhile. */
static int deletions = 0;
static ZelmarValue* CountingRoutine(void) {
  ++deletions;
  ZelmarCall(twice, ZelmarArguments1(ZelmarPushIValue(1)), 0);
  return ZelmarPushIValue(deletions);
}

static void ResultsWithDel(void) {
  ZelmarCreateFunction("counted", CountingRoutine, ZelmarMainObject());
  ZelmarExecuteCommands(
      "noisy { _new() { this\\n = [1, 2] }; _set() { other.ref = pop; this\\n = other\\n; return this };"
      " _del() { counted(); x = twice(3) + 1 } }");
  ZelmarExecuteCommands("makeNoisy() { v.noisy; return v }");
  ZelmarObject* make = ZelmarFindObject(ZelmarMainObject(), "makeNoisy");
  deletions = 0;
  for (int k = 0; k < 100; ++k) {
    ZelmarValue* v = ZelmarCall(make, 0, 0);
    CHECK(v && !ZelmarError());
    ZelmarValue* again = ZelmarOperateValue(ZELMAR_OP_ASSIGN, v, v); /* gives v back */
    CHECK(again == v || again != 0);
  }
  ZelmarExecuteI("0");
  ZelmarExecuteI("0");
  CHECK(deletions >= 99);
  CHECK(ZelmarReleaseTemporaries() == 1);
  CHECK(!ZelmarError());
}

/* Inside a native routine the release is refused: the statement owns its temporaries. */
static ZelmarValue* ReleasingRoutine(void) {
  CHECK(ZelmarReleaseTemporaries() == 0);
  CHECK_TEXT(ZelmarErrorMessage_(), "Temporaries can only be released outside a run.");
  ZelmarRaiseError("released");
  return 0;
}

int main(void) {
  ZelmarExecuteCommands("twice(n) { return n * 2 }");
  ZelmarExecuteCommands("counter = 0");
  twice = ZelmarFindObject(ZelmarMainObject(), "twice");
  nested = ZelmarCreateFunction("nested", NestedRoutine, ZelmarMainObject());
  seven = ZelmarCreateIValue(7);
  Lifetimes();
  ResultsWithDel();
  ZelmarCreateFunction("releasing", ReleasingRoutine, ZelmarMainObject());
  ZelmarExecuteCommands("releasing()");
  CHECK(ZelmarError());
  ZelmarErrorMessage_();

  long count = __sanitizer_get_current_allocated_bytes ? 100000 : 1000000;
  struct {
    const char* name;
    Step step;
  } kinds[] = {
      {"call (created)", CallWithCreated},
      {"call (pushed)", CallWithPushed},
      {"call (nested)", CallNested},
      {"execute", RunValue},
      {"execute typed", RunTyped},
      {"commands", RunCommands},
      {"operate", Operate},
      {"create, free", CreateAndFree},
  };
  for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k) StaysFlat(kinds[k].name, kinds[k].step, count);
  return CHECK_RESULT();
}
