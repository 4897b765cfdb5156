/* console_ide.c - a C host opening the Console-IDE with its standard input
   from a file: typed statements run in main, `end` hands control back with
   the rest of the input left to the host, and the end of input ends it too. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "std_streams.h"
#include "zelmar.h"

int main(void) {
  if (!Redirect("x = 5\noutput x * 2\nend\noutput x\nend\nleft for the host\n")) {
    printf("could not redirect the standard streams\n");
    return 1;
  }
  /* First with the console already open; then through the function table
     after the first one closed it; the third ends at the end of input. */
  int32_t shown = ZelmarOutput(ZELMAR_LINE_STATUS, "host", 0);
  int32_t first = ZelmarOpenConsoleIDE();
  typedef int32_t (*OpenIde)(void);
  int32_t second = ((OpenIde)ZelmarFunctionTable()[120])();
  char rest[32];
  snprintf(rest, sizeof rest, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Rest", 0));
  int32_t third = ZelmarOpenConsoleIDE();
  char written[2048];
  Restore(written, sizeof written);

  CHECK(shown == 0 && first == 0 && second == 0 && third == 0);
  CHECK_TEXT(rest, "left for the host");
  /* The IDE's `end` does not stop the host's next run. */
  CHECK(ZelmarExecuteI("x + 1") == 6);
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(written,
             "--> : host\n"
             "    : Console-IDE have started.\n"
             "-------------------------------------------------------------------------\n"
             "<<< : x = 5\n"
             "<<< : output x * 2\n"
             ">>> : 10\n"
             "<<< : end\n"
             "    : For a summary of special commands enter \".help\".\n"
             "-------------------------------------------------------------------------\n"
             "<<< : output x\n"
             ">>> : 5\n"
             "<<< : end\n"
             "<<< : Rest: left for the host\n"
             "    : Console-IDE have started.\n"
             "-------------------------------------------------------------------------\n"
             "<<< : \n");
  return CHECK_RESULT();
}
