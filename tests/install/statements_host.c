/* statements_host.c - a host of an installed library: runs each argument as
   a statement, in order, and prints the last one's value as text; an error
   is printed on stderr with exit status 1. The install tests run it to see
   the library find its plug-ins and its dialogs module where it is installed. */
#include <stdio.h>
#include <zelmar.h>

int main(int argc, char** argv) {
  const char* value = "";
  for (int i = 1; i < argc; i++) {
    value = ZelmarExecuteS_(argv[i]);
    if (ZelmarError()) {
      fprintf(stderr, "%s: %s\n", argv[i], ZelmarErrorMessage_());
      return 1;
    }
  }
  printf("%s\n", value);
  return 0;
}
