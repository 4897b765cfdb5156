/* execute.c - a C host running texts and files through the execution exports. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

static void TypedResults(void) {
  CHECK(ZelmarExecuteI("2 + 3 * 4") == 14);
  CHECK(ZelmarExecuteQ("2147483647.q + 1") == 2147483648LL);
  CHECK(ZelmarExecuteD("1.5.d * 2") == 3.0);
  CHECK(ZelmarExecuteF("0.25 * 2") == 0.5f);
  CHECK_TEXT(ZelmarExecuteS_("\"a\" << 1 << 2"), "a12");
  CHECK(!ZelmarError());
}

static void FirstStatementOrAll(void) {
  ZelmarValue* first = ZelmarExecute("1; 2");
  CHECK(first && ZelmarValueI(first) == 1);
  ZelmarValue* all = ZelmarExecuteCommands("1; 2");
  CHECK(all && ZelmarValueI(all) == 2);
}

static void ErrorsStopRuns(void) {
  /* A lexing error: null and zero results, the message pending. */
  CHECK(ZelmarExecute("(1 + 2") == 0);
  CHECK(ZelmarError() == 1);
  char first[256];
  snprintf(first, sizeof first, "%s", ZelmarErrorMessage_());
  CHECK(first[0] != 0);
  CHECK(ZelmarExecuteD("(1 + 2") == 0.0);
  ZelmarErrorMessage_();

  /* An unread error makes the next run fail at once and keeps its text. */
  CHECK(ZelmarExecuteI("1 + \"a\"") == 0);
  CHECK(ZelmarError() == 1);
  CHECK(ZelmarExecuteI("unreadTouched = 5") == 0);
  CHECK(ZelmarFindObject(ZelmarMainObject(), "unreadTouched") == 0);
  CHECK_TEXT(ZelmarErrorMessage_(),
             "The class don't contains a method: \"str\\_fAdd\"\r\nIn function: \"integer\\_add\"");
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(ZelmarErrorMessage_(), "");

  /* A failed run of ExecuteCommands gives the empty variant. */
  ZelmarValue* failed = ZelmarExecuteCommands("1 + \"a\"");
  CHECK(failed != 0 && ZelmarValueMemory(failed) == 0);
  ZelmarErrorMessage_();
}

static void EndLeavesTheNextRunAlone(void) {
  ZelmarExecuteCommands("end");
  CHECK(!ZelmarError());
  ZelmarExecuteCommands("endA = 1; endB = 2");
  CHECK(ZelmarFindObject(ZelmarMainObject(), "endA") != 0);
  CHECK(ZelmarFindObject(ZelmarMainObject(), "endB") != 0);
}

static void ResultTextIsOneBuffer(void) {
  const char* a = ZelmarExecuteS_("1");
  const char* b = ZelmarExecuteS_("22");
  CHECK(a == b);
  CHECK_TEXT(b, "22");
}

static void HostVariablesAreVisible(void) {
  ZelmarCreateIVariable("hostX", 5, ZelmarMainObject());
  CHECK(ZelmarExecuteI("hostX + 1") == 6);
}

static void Files(void) {
  CHECK(ZelmarExecuteFile("no/such/file.zs") == 0);
  CHECK_TEXT(ZelmarErrorMessage_(), "File not found: \"no/such/file.zs\"");

  /* A file written with Linux line ends runs; capitals in the extension mean source. */
  char path[64];
  snprintf(path, sizeof path, "/tmp/zelmar_host_execute_%ld.ZRT", (long)getpid());
  FILE* f = fopen(path, "wb");
  CHECK(f != 0);
  if (!f) return;
  fputs("fileA = 2\nfileB = fileA * 21\n", f);
  fclose(f);
  CHECK(ZelmarExecuteFile(path) == 1);
  CHECK(!ZelmarError());
  CHECK(ZelmarExecuteI("fileB") == 42);
  remove(path);
}

int main(void) {
  TypedResults();
  FirstStatementOrAll();
  ErrorsStopRuns();
  EndLeavesTheNextRunAlone();
  ResultTextIsOneBuffer();
  HostVariablesAreVisible();
  Files();
  return CHECK_RESULT();
}
