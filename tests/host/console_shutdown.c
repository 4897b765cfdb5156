/* console_shutdown.c - a host that opens the Console-IDE (statements, the
   about command with the help index it fills, a plug-in's help), reads a
   console line, then shuts the library down: nothing of the console may be
   left either, and the Console-IDE opens again on the library started
   afresh. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "std_streams.h"
#include "zelmar.h"

int main(void) {
  if (!Redirect("x = 6 * 7\noutput x\nimport(\"regex\")\n.about\nregex\\search\n"
                "end\nleft for the host\n"
                "output x\nend\n")) {
    printf("could not redirect the standard streams\n");
    return 1;
  }
  int32_t first = ZelmarOpenConsoleIDE();
  char rest[32];
  snprintf(rest, sizeof rest, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Rest", 0));
  int32_t stopped = ZelmarShutdown();
  /* Started afresh: x is not defined any more. */
  int32_t second = ZelmarOpenConsoleIDE();
  char written[8192];
  Restore(written, sizeof written);

  CHECK(first == 0 && second == 0 && stopped == 1);
  CHECK_TEXT(rest, "left for the host");
  CHECK(strstr(written, ">>> : 42") != 0);
  CHECK(strstr(written, "search(pattern, text)") != 0);
  /* The second session's "output x" finds no x. */
  const char* again = strstr(written, "<<< : output x");
  CHECK(again && strstr(again + 1, "<<< : output x") && !strstr(strstr(again + 1, "<<< : output x"), ">>> : 42"));
  CHECK(ZelmarShutdown() == 1);
  return CHECK_RESULT();
}
