/* import_host.c - a host of an installed library that imports a plug-in:
   the library finds the plug-in in its own private folder. Prints what the
   plug-in's function gives, or the error. */
#include <stdio.h>

#include <zelmar.h>

int main(void) {
  ZelmarExecute("import(\"regex\")");
  if (ZelmarError()) {
    fprintf(stderr, "import: %s\n", ZelmarErrorMessage_());
    return 1;
  }
  const char* found = ZelmarExecuteS_("regex\\search(\"b+\", \"abbbc\")");
  if (ZelmarError()) {
    fprintf(stderr, "search: %s\n", ZelmarErrorMessage_());
    return 1;
  }
  printf("%s\n", found);
  return 0;
}
