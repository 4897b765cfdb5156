/* console_io.c - a C host writing marked console lines and reading input
   lines, with standard output and input redirected to files. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "std_streams.h"
#include "zelmar.h"

int main(void) {
  if (!Redirect("Zelmar\nsecond line\n")) {
    printf("could not redirect the standard streams\n");
    return 1;
  }
  /* Every kind with its mark; the indent is two blanks a step; further lines
     of a text are continued under a blank mark; unknown kinds are plain. */
  int32_t results = 0;
  for (int32_t kind = ZELMAR_LINE_PLAIN; kind <= ZELMAR_LINE_STATUS; ++kind)
    results |= ZelmarOutput(kind, "text", kind % 3);
  results |= ZelmarOutput(ZELMAR_LINE_OUTPUT, "a\r\nb", 0);
  results |= ZelmarOutput(99, "odd", 0);
  results |= ZelmarOutput(ZELMAR_LINE_OUTPUT, 0, 0);
  char first[32], second[32];
  snprintf(first, sizeof first, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Name", 1));
  snprintf(second, sizeof second, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Again", 0));
  const char* atEnd = ZelmarInput_(ZELMAR_LINE_INPUT, "End", 0);
  int endEmpty = atEnd && atEnd[0] == 0;
  char written[1024];
  Restore(written, sizeof written);

  CHECK(results == 0);
  CHECK_TEXT(first, "Zelmar");
  CHECK_TEXT(second, "second line");
  CHECK(endEmpty); /* the end of input reads as an empty line */
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(written,
             "    : text\n"
             "    :   text\n"
             "... :     text\n"
             " -  : text\n"
             ">>> :   text\n"
             "<<< :     text\n"
             "<!> : text\n"
             "--> :   text\n"
             ">>> : a\n"
             "    : b\n"
             "    : odd\n"
             ">>> : \n"
             "<<< :   Name: Zelmar\n"
             "<<< : Again: second line\n"
             "<<< : End: \n");
  return CHECK_RESULT();
}
