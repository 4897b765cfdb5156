/* shutdown_example.c - a host that shuts the library down before it exits,
   so that its own leak checker finds nothing of the library, and has it
   start afresh in between. */
#include <stdio.h>

#include <zelmar.h>

/* A native routine: a shutdown under a running script is refused. */
static ZelmarValue* Stop(void) {
  if (!ZelmarShutdown()) printf("refused: %s\n", ZelmarErrorMessage_());
  return 0;
}

int main(void) {
  ZelmarCreateFunction("stop", Stop, ZelmarMainObject());
  ZelmarExecuteCommands("x = 6 * 7\r\nstop()");
  printf("x = %d\n", ZelmarExecuteI("x"));
  if (!ZelmarShutdown()) return 1;

  /* Every handle is gone; the next call starts the library as at load. */
  ZelmarObject* x = ZelmarFindObject(ZelmarMainObject(), "x");
  printf("after the restart x is %s\n", x ? "kept" : "gone");
  ZelmarExecuteCommands("x = 5");
  printf("x = %d\n", ZelmarExecuteI("x"));

  /* Last, before the host ends: nothing of the library is left. */
  return ZelmarShutdown() ? 0 : 1;
}
