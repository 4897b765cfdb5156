/* arguments.c - a C host's routines popping what a script's queue push added. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* Each typed pop, one after another, on the copies the script pushed. */
static ZelmarValue* TypedPops(void) {
  int32_t i = 0;
  double d = 0;
  CHECK(ZelmarArgumentCount() == 4);
  CHECK(ZelmarPopIValue(&i) == 1 && i == 7);
  CHECK(ZelmarPopDValue(&d) == 1 && d == 2.5);
  CHECK(ZelmarPopSValue(1) == 1);
  ZelmarObject* target = ZelmarFindObject(ZelmarMainObject(), "target");
  CHECK(ZelmarPopVariable(target) == 1);
  CHECK(ZelmarPopIValue(&i) == 0);
  return ZelmarPushIValue(i);
}

static char texts[64];

static void CollectText(const char* text, int32_t user) {
  CHECK(user == 1);
  strncat(texts, text, sizeof texts - strlen(texts) - 1);
}

/* Records popped by address stay whole until the calling statement ends. */
static ZelmarValue* JoinedAddresses(void) {
  ZelmarValue* first = 0;
  ZelmarValue* second = 0;
  CHECK(ZelmarPopValueAddress(&first) == 1);
  CHECK(ZelmarPopValueAddress(&second) == 1);
  if (!first || !second) return 0;
  return ZelmarOperateValue(ZELMAR_OP_CONCAT, first, second);
}

int main(void) {
  ZelmarObject* main_ = ZelmarMainObject();
  ZelmarSetStringCallback(CollectText);
  ZelmarCreateFunction("typedPops", TypedPops, main_);
  ZelmarCreateFunction("joined", JoinedAddresses, main_);

  ZelmarExecuteCommands(
      "target = \"\"\r\n"
      "q = [7, 2.5.d, \"text\", \"into target\"]\r\n"
      "h() { q:push; typedPops }\r\n"
      "h()");
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(texts, "text");
  CHECK_TEXT(ZelmarExecuteS_("target"), "into target");

  ZelmarValue* ab = ZelmarExecuteCommands("p = [\"a\", \"b\"]; g() { p:push; joined }; g()");
  CHECK(ab && strcmp(ZelmarValueS_(ab), "ab") == 0);
  CHECK(ZelmarError() == 0);

  /* Pushed copies the routine leaves behind go with the caller's queue. */
  ZelmarValue* xy = ZelmarExecuteCommands("k() { p:push; joined(\"x\", \"y\") }; k()");
  CHECK(xy && strcmp(ZelmarValueS_(xy), "xy") == 0);
  CHECK(ZelmarError() == 0);
  return CHECK_RESULT();
}
