/* every_family.h - what the shutdown tests share: one use of every family of
   exports (values, objects, calls, execute, queues and items, callbacks,
   error places, console output, a plug-in), leaving records of every kind
   for the shutdown to free. */
#ifndef HOST_EVERY_FAMILY_H
#define HOST_EVERY_FAMILY_H

#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

static int32_t refused = -1;
static char refusal[128];
static char collected[64];

static void Collect(const char* text, int32_t user) {
  (void)user;
  strncat(collected, text, sizeof collected - strlen(collected) - 1);
}

/* A native routine: pops, pushes, and tries to shut the library down under
   the running script, which is refused. */
static ZelmarValue* Twice(void) {
  int32_t n = 0;
  ZelmarPopIValue(&n);
  refused = ZelmarShutdown();
  /* Read inside, the refusal is the routine's own: the call goes on. */
  refusal[0] = 0;
  if (ZelmarError()) strncat(refusal, ZelmarErrorMessage_(), sizeof refusal - 1);
  return ZelmarPushIValue(2 * n);
}

static ZelmarValue* Named(void) {
  ZelmarPopSValue(7);
  return ZelmarPushSValue("named");
}

/* Every family once: values, objects, calls, execute, queues and items,
   callbacks, error places and console output. */
static void UseEverything(int round) {
  ZelmarObject* main_ = ZelmarMainObject();
  CHECK(main_ != 0 && ZelmarStandardLibrary() != 0 && ZelmarPreprozessorObject() != 0);

  /* Values and variables. */
  ZelmarObject* s = ZelmarCreateSVariable("greeting", "hello", main_);
  CHECK_TEXT(ZelmarVariableS_(s), "hello");
  ZelmarCreateIVariable("count", 41, main_);
  CHECK(ZelmarExecuteI("count + 1") == 42);
  ZelmarValue* kept = ZelmarCreateSValue("kept by the host");
  ZelmarValue* d = ZelmarCreateDValue(1.5);
  CHECK(ZelmarValueD(d) == 1.5);

  /* Queues and items: one owned by a queue, one left to the host. */
  ZelmarValue* q = ZelmarCreateQueueValue();
  ZelmarAppendItem(q, ZelmarCreateIValue(1));
  ZelmarAppendItem(q, ZelmarCreateSValue("two"));
  CHECK(ZelmarItemCount(q) == 2 && ZelmarFirstItem(q) != 0);
  ZelmarCreateQVariable("big", 1, main_);
  (void)kept;

  /* Objects: groups, a scripted class with instances, a virtual table. */
  ZelmarObject* g = ZelmarCreateGroup("box", main_);
  ZelmarCreateDVariable("x", 2.5, g);
  ZelmarExecuteCommands("point { x = 0; y = 0; _del() { } }; p = point; ps = [point, point]; s = \"text\" + 1");
  ZelmarErrorMessage_();
  /* A detached object is the host's to free, as ever. */
  ZelmarFreeObject(ZelmarCreateVirtualTable(16));

  /* Calls and callbacks. */
  ZelmarObject* twice = ZelmarCreateFunction("twice", Twice, main_);
  ZelmarCreateFunction("named", Named, main_);
  ZelmarSetStringCallback(Collect);
  CHECK(ZelmarExecuteI("twice(21)") == 42);
  CHECK(refused == 0);
  CHECK_TEXT(refusal, "The library can not be shut down while a script runs.");
  CHECK_TEXT(ZelmarExecuteS_("named(\"abc\")"), "named");
  ZelmarValue* r = ZelmarCall(twice, ZelmarArguments1(ZelmarPushIValue(5)), 0);
  CHECK(ZelmarValueI(r) == 10);

  /* Execute, with blocks and functions kept in the tree. */
  ZelmarExecuteCommands("f(a) { return a * 2 }; b = { f(3) }; t = f(3); u = \"x\" * 3");
  CHECK(ZelmarExecuteI("t") == 6);

  /* Error places. */
  ZelmarExecuteCommands("g() { return undefinedThing + 1 }\r\ng()");
  CHECK(ZelmarError() == 1 && ZelmarErrorPlaceCount() > 0);
  CHECK(strlen(ZelmarErrorTrace_()) > 0);
  ZelmarErrorMessage_();

  /* A plug-in (closed by the shutdown) and the help index it joins. */
  ZelmarExecuteCommands("import(\"regex\")");
  CHECK_TEXT(ZelmarExecuteS_("regex\\match?(\"[0-9]+\", \"2026\")"), "True");
  ZelmarExecuteCommands("x = std\\system\\time");
  ZelmarErrorMessage_();

  /* Console output. */
  ZelmarOutput(0, round ? "second round" : "first round", 0);
}

#endif
