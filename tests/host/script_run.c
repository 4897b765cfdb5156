/* script_run.c - a C host giving a script its arguments and reading the exit
   status it asks for; the library never ends the host's process. */
#include <stdint.h>
#include <stdio.h>

#include "check.h"
#include "zelmar.h"

static void ArgumentsAreAQueueOfStrings(void) {
  CHECK(ZelmarExecuteI("system\\arguments:count") == 0);
  const char* words[] = {"one", "two words", ""};
  CHECK(ZelmarSetArguments(3, words) == 1);
  CHECK(ZelmarExecuteI("system\\arguments:count") == 3);
  CHECK_TEXT(ZelmarExecuteS_("system\\arguments[1]"), "two words");
  CHECK(ZelmarExecuteI("system\\arguments[2]:length") == 0);
  /* Set again: replaced, not appended; a null list empties it. */
  CHECK(ZelmarSetArguments(1, words) == 1);
  CHECK(ZelmarExecuteI("system\\arguments:count") == 1);
  CHECK(ZelmarSetArguments(5, 0) == 1);
  CHECK(ZelmarExecuteI("system\\arguments:count") == 0);
  CHECK(!ZelmarError());
}

static void ExitEndsTheRunNotTheHost(void) {
  CHECK(ZelmarExitStatus() == -1);
  ZelmarExecuteCommands("reached = 0\r\nsystem\\exit(3)\r\nreached = 1");
  CHECK(!ZelmarError());
  CHECK(ZelmarExitStatus() == 3);
  CHECK(ZelmarExecuteI("reached") == 0);
  /* The next run runs. */
  CHECK(ZelmarExecuteI("1 + 1") == 2);
  /* A status out of range is an error and changes nothing. */
  ZelmarExecuteCommands("system\\exit(256)");
  CHECK(ZelmarError() == 1);
  ZelmarErrorMessage_();
  CHECK(ZelmarExitStatus() == 3);
}

int main(void) {
  ArgumentsAreAQueueOfStrings();
  ExitEndsTheRunNotTheHost();
  return CHECK_RESULT();
}
