/* pops.c - a C host's native routine taking its arguments with each typed pop. */
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* What the routine took, one argument per pop. */
static struct {
  int32_t i, b, empty;
  float f;
  int64_t q;
  double d;
  ZelmarObject* p;
  int32_t taken[7];
  int32_t countAfter;
} got;

static ZelmarValue* TakeAll(void) {
  got.taken[0] = ZelmarPopIValue(&got.i);
  got.taken[1] = ZelmarPopFValue(&got.f);
  got.taken[2] = ZelmarPopQValue(&got.q);
  got.taken[3] = ZelmarPopDValue(&got.d);
  got.taken[4] = ZelmarPopBValue(&got.b);
  got.taken[5] = ZelmarPopPValue(&got.p);
  got.taken[6] = ZelmarPopSValue(3);
  got.countAfter = ZelmarArgumentCount();
  return ZelmarPushSValue("done");
}

/* Every pop on an empty queue: 0, and the cell keeps what it held. */
static ZelmarValue* PopEmpty(void) {
  got.empty = 0;
  int32_t i = 11, b = 12;
  float f = 13;
  int64_t q = 14;
  double d = 15;
  ZelmarObject* p = ZelmarMainObject();
  ZelmarValue* v = 0;
  got.empty += ZelmarPopIValue(&i) + ZelmarPopFValue(&f) + ZelmarPopQValue(&q);
  got.empty += ZelmarPopDValue(&d) + ZelmarPopBValue(&b) + ZelmarPopPValue(&p);
  got.empty += ZelmarPopValueAddress(&v) + ZelmarPopSValue(0);
  CHECK(i == 11 && f == 13 && q == 14 && d == 15 && b == 12 && p == ZelmarMainObject() && v == 0);
  return 0;
}

/* A null cell: the argument is taken and nothing is stored. */
static ZelmarValue* PopIntoNothing(void) {
  CHECK(ZelmarPopIValue(0) == 1 && ZelmarPopFValue(0) == 1 && ZelmarPopQValue(0) == 1);
  CHECK(ZelmarPopDValue(0) == 1 && ZelmarPopBValue(0) == 1 && ZelmarPopPValue(0) == 1);
  CHECK(ZelmarPopValueAddress(0) == 1 && ZelmarArgumentCount() == 0);
  return 0;
}

static char texts[64];
static int32_t lastUser;

static void Collect(const char* text, int32_t user) {
  lastUser = user;
  strncat(texts, text, sizeof texts - strlen(texts) - 1);
}

int main(void) {
  ZelmarObject* main_ = ZelmarMainObject();
  ZelmarSetStringCallback(Collect);
  ZelmarCreateFunction("takeAll", TakeAll, main_);
  ZelmarCreateFunction("popEmpty", PopEmpty, main_);
  ZelmarCreateFunction("popIntoNothing", PopIntoNothing, main_);

  /* Each argument converted to the pop's type, as the value readers do. */
  CHECK_TEXT(ZelmarExecuteS_("takeAll(2.5, 7, \"9\", 3, \"true\", @main, 1.5.d)"), "done");
  CHECK(ZelmarError() == 0);
  for (int k = 0; k < 7; ++k) CHECK(got.taken[k] == 1);
  CHECK(got.i == 2 && got.f == 7.0f && got.q == 9 && got.d == 3.0 && got.b == 1);
  /* @main names the alias main\main: the same group under its own record. */
  CHECK(got.p != 0 && ZelmarChildCount(got.p) == ZelmarChildCount(main_));
  if (got.p) CHECK_TEXT(ZelmarObjectName_(got.p), "main");
  CHECK_TEXT(texts, "1.5000000000");
  CHECK(lastUser == 3 && got.countAfter == 0);

  ZelmarExecute("popEmpty()");
  CHECK(got.empty == 0 && ZelmarError() == 0);
  ZelmarExecute("popIntoNothing(1, 2, 3, 4, 5, @main, 7)");
  CHECK(ZelmarError() == 0);

  /* Without a callback ZelmarPopSValue takes nothing. */
  memset(&got, 0, sizeof got);
  ZelmarSetStringCallback(0);
  texts[0] = 0;
  ZelmarExecute("takeAll(1, 2, 3, 4, 5, @main, \"left\")");
  CHECK(got.taken[6] == 0 && got.countAfter == 1 && texts[0] == 0);

  /* A conversion that fails is reported after the routine returns. */
  ZelmarExecute("takeAll(1, 2, 3, 4, 2.5, @main)");
  CHECK(ZelmarError() == 1);
  ZelmarErrorMessage_();
  return CHECK_RESULT();
}
