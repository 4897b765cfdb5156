/* collections_shutdown.c - a C host that shuts the library down while
   dictionaries and sets of the collections plug-in still hold values of
   every kind (numbers, texts, queues, other dictionaries), then starts it
   again and uses the plug-in afresh: nothing kept of the first run is read. */
#include <stdint.h>

#include "check.h"
#include "zelmar.h"

static const char* const kFill =
    "import(\"collections\")\r\n"
    "d = collections\\dictionary(\"n\", 1, \"t\", \"text\", \"q\", [1, [2]])\r\n"
    "inner = collections\\dict(\"x\", [3])\r\n"
    "d:set(\"inner\", inner)\r\n"
    "d:set(\"q\", [4])\r\n"
    "d:remove(\"t\")\r\n"
    "s = collections\\set(1, \"a\")\r\n"
    "copy = d\r\n"
    "d:count << copy:count << s:count";

/* Fills the dictionaries, checks what they hold; 1 when it ran. */
static int Fill(void) {
  ZelmarValue* counts = ZelmarExecuteCommands(kFill);
  if (ZelmarError()) {
    printf("error: %s\n", ZelmarErrorMessage_());
    return 0;
  }
  CHECK_TEXT(ZelmarValueS_(counts), "332");
  return 1;
}

int main(void) {
  if (!Fill()) return 77; /* no plug-in built beside this library */
  CHECK(ZelmarShutdown() == 1);
  CHECK(Fill());
  CHECK(ZelmarExecuteI("d:get(\"inner\"):count") == 1);
  CHECK(!ZelmarError());
  CHECK(ZelmarShutdown() == 1);
  return CHECK_RESULT();
}
