/* shutdown_restart.c - a host that shuts the library down, has it start
   afresh at its next call, runs scripts on the new library, and shuts it
   down again: clean both times. */
#include "every_family.h"

int main(void) {
  UseEverything(0);
  CHECK(ZelmarShutdown() == 1);

  /* The next export starts the library afresh: the tree is new, the error
     state clean, and what the first round defined is gone. */
  CHECK(ZelmarError() == 0);
  CHECK(ZelmarFindObject(ZelmarMainObject(), "greeting") == 0);
  CHECK(ZelmarFindObject(ZelmarMainObject(), "count") == 0);
  UseEverything(1);
  CHECK(strstr(collected, "abc") != 0);

  /* A shutdown left pending errors and texts behind it too. */
  ZelmarRaiseError("left over");
  CHECK(ZelmarShutdown() == 1);
  CHECK(ZelmarError() == 0);
  CHECK(ZelmarShutdown() == 1);
  return CHECK_RESULT();
}
