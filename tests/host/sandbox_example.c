/* sandbox_example.c - a host runs a script it does not trust with every way
   out refused, then lexes with includes allowed and nothing else. */
#include <stdio.h>

#include <zelmar.h>

int main(void) {
  /* Files, programs, plug-ins, script files, includes, dialogs, documents
     and the process's surroundings are refused; output still reaches the
     console. */
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL);
  ZelmarExecuteCommands(
      "output 6 * 7\r\n"
      "secret.fstr(\"/etc/hostname\")\r\n"
      "output secret:readLine\r\n");
  if (!ZelmarError()) return 1; /* never: the open is refused */
  printf("%s\n", ZelmarErrorMessage_());

  /* Includes allowed, nothing else: the included file defines f. */
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL & ~ZELMAR_SANDBOX_INCLUDES);
  ZelmarExecuteCommands("#include(\"scripts/files/function.zs\")\r\n");
  printf("f(5) = %d\n", ZelmarExecuteI("f(5)"));
  ZelmarExecuteCommands("program(\"touch\", \"/tmp/never-made\")");
  if (!ZelmarError()) return 1;
  printf("%s\n", ZelmarErrorMessage_());

  /* 0 gives everything back and tells what was refused. */
  printf("refused were 0x%02X\n", ZelmarSetSandbox(0));
  return 0;
}
