/* host.c - a small program embedding Zelmar: it gives scripts a native
   function, runs a script, and calls a function the script defined. */
#include <stdio.h>
#include <string.h>

#include <zelmar.h>

/* hostJoin(a, b): the texts of both arguments joined by " and ". */
static ZelmarValue* HostJoin(void) {
  ZelmarValue* first = 0;
  ZelmarValue* second = 0;
  if (!ZelmarPopValueAddress(&first) || !ZelmarPopValueAddress(&second)) {
    ZelmarRaiseError("hostJoin needs two arguments");
    return 0;
  }
  char joined[256];
  snprintf(joined, sizeof joined, "%s", ZelmarValueS_(first));
  size_t length = strlen(joined);
  snprintf(joined + length, sizeof joined - length, " and %s", ZelmarValueS_(second));
  return ZelmarPushSValue(joined); /* a temporary: the call's caller takes it over */
}

/* Prints and clears a pending error; 1 when there was one. */
static int Failed(const char* what) {
  if (!ZelmarError()) return 0;
  fprintf(stderr, "%s failed: %s\n", what, ZelmarErrorMessage_());
  return 1;
}

int main(void) {
  ZelmarObject* main_ = ZelmarMainObject();
  ZelmarCreateFunction("hostJoin", HostJoin, main_);

  /* Source given to the library uses CR LF between lines. */
  ZelmarExecuteCommands(
      "greeting = hostJoin(\"scripts\", \"hosts\")\r\n"
      "output greeting\r\n"
      "area(width, height) width * height\r\n");
  if (Failed("the script")) return 1;

  /* Call the script's function back with two arguments of the host. */
  ZelmarObject* area = ZelmarFindObject(main_, "area");
  ZelmarValue* width = ZelmarCreateIValue(6);
  ZelmarValue* height = ZelmarCreateIValue(7);
  ZelmarValue* result = ZelmarCall(area, ZelmarArguments2(width, height), 0);
  if (Failed("area")) return 1;
  printf("area(6, 7) = %d\n", ZelmarValueI(result));

  /* Created values are the host's until a queue or variable takes them. */
  ZelmarValue* done = ZelmarPushQueueValue();
  ZelmarAppendItem(done, width);
  ZelmarAppendItem(done, height);
  ZelmarClearQueue(done);

  /* Errors come back as a flag and a message. */
  ZelmarExecute("1 / 0");
  if (ZelmarError()) printf("as expected: %s\n", ZelmarErrorMessage_());
  printf("greeting: %s\n", ZelmarExecuteS_("greeting"));
  return 0;
}
