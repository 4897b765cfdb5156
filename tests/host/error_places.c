/* error_places.c - a C host reading where an error happened: the message stays
   the same, the places are read after it, and a host's own call has no place. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

static void MessageUnchangedPlacesBeside(void) {
  ZelmarExecuteCommands("inner(x) {\r\n  return x + \"a\"\r\n}\r\n\r\nouter() { inner(1) }\r\nouter()");
  CHECK(ZelmarError() == 1);
  CHECK_TEXT(ZelmarErrorMessage_(),
             "The class don't contains a method: \"str\\_fAdd\"\r\n"
             "In function: \"integer\\_add\"\r\n"
             "In function: \"inner\"\r\n"
             "In function: \"outer\"");
  /* Read after the message, as a host would. */
  CHECK(ZelmarErrorPlaceCount() == 4);
  CHECK(ZelmarErrorPlaceKind(0) == ZELMAR_PLACE_STATEMENT);
  CHECK_TEXT(ZelmarErrorPlaceSource_(0), "<text>");
  CHECK(ZelmarErrorPlaceLine(0) == 2);
  CHECK_TEXT(ZelmarErrorPlaceName_(0), "");
  CHECK(ZelmarErrorPlaceKind(2) == ZELMAR_PLACE_CALL);
  CHECK_TEXT(ZelmarErrorPlaceName_(2), "inner");
  CHECK(ZelmarErrorPlaceLine(2) == 5);
  CHECK(ZelmarErrorPlaceLine(3) == 6);
  CHECK_TEXT(ZelmarErrorTrace_(),
             "  at <text>:2\r\n"
             "  at <text>:2 calling \"integer\\_add\"\r\n"
             "  at <text>:5 calling \"inner\"\r\n"
             "  at <text>:6 calling \"outer\"");
  /* Out of range: nothing, never a crash. */
  CHECK(ZelmarErrorPlaceKind(4) == -1);
  CHECK(ZelmarErrorPlaceKind(-1) == -1);
  CHECK_TEXT(ZelmarErrorPlaceSource_(99), "");
  CHECK(ZelmarErrorPlaceLine(-5) == 0);
}

static void NextErrorReplacesThePlaces(void) {
  ZelmarExecuteCommands("a = 1\r\nb = a +* 2");
  CHECK(ZelmarError() == 1);
  ZelmarErrorMessage_();
  CHECK(ZelmarErrorPlaceCount() == 1);
  CHECK(ZelmarErrorPlaceLine(0) == 2);
  /* A run without an error leaves the last error's places readable. */
  CHECK(ZelmarExecuteI("1 + 1") == 2);
  CHECK(ZelmarErrorPlaceCount() == 1);
}

static void HostCallsHaveNoPlace(void) {
  ZelmarExecuteCommands("failing() { return 1 / 0 }");
  ZelmarObject* f = ZelmarFindObject(ZelmarMainObject(), "failing");
  CHECK(f != 0);
  CHECK(ZelmarCall(f, 0, 0) == 0);
  CHECK(ZelmarError() == 1);
  ZelmarErrorMessage_();
  int32_t n = ZelmarErrorPlaceCount();
  CHECK(n >= 2);
  /* The call of the host itself stands nowhere in a source. */
  CHECK(ZelmarErrorPlaceKind(n - 1) == ZELMAR_PLACE_CALL);
  CHECK_TEXT(ZelmarErrorPlaceSource_(n - 1), "");
  CHECK_TEXT(ZelmarErrorPlaceName_(n - 1), "failing");
  CHECK(ZelmarErrorPlaceLine(0) == 1);
}

static void FilesAndTheirLines(void) {
  char path[] = "/tmp/zelmar_places_XXXXXX";
  int fd = mkstemp(path);
  CHECK(fd >= 0);
  if (fd < 0) return;
  FILE* f = fdopen(fd, "w");
  fputs("a = 1\n\nb = a + \"x\"\n", f);
  fclose(f);
  CHECK(ZelmarExecuteFile(path) == 1);
  CHECK(ZelmarError() == 1);
  ZelmarErrorMessage_();
  CHECK_TEXT(ZelmarErrorPlaceSource_(0), path);
  CHECK(ZelmarErrorPlaceLine(0) == 3);
  remove(path);
}

int main(void) {
  MessageUnchangedPlacesBeside();
  NextErrorReplacesThePlaces();
  HostCallsHaveNoPlace();
  FilesAndTheirLines();
  return CHECK_RESULT();
}
