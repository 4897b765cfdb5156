/* time_pause.c - the time plug-in's pause waits through the library's own
   wait: a run's time budget cuts it short, an interrupt from another thread
   ends it, and the next run goes on. */
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "check.h"
#include "zelmar.h"

/* The first line of the pending message, "" when none (the error is read). */
static const char* FirstLine(void) {
  static char line[512];
  if (!ZelmarError()) return "";
  snprintf(line, sizeof line, "%s", ZelmarErrorMessage_());
  line[strcspn(line, "\r\n")] = 0;
  return line;
}

static void* InterruptLater(void* unused) {
  (void)unused;
  struct timespec pause = {0, 100 * 1000 * 1000};
  nanosleep(&pause, NULL);
  ZelmarInterrupt();
  return NULL;
}

int main(void) {
  ZelmarExecuteCommands("import(\"time\")");
  CHECK(!ZelmarError());

  /* A pause of ten minutes ends at a budget of 200 ms, and so does the run. */
  ZelmarSetTimeLimit(200);
  ZelmarExecuteCommands("time\\pause(600000)\r\nafter = 1");
  CHECK_TEXT(FirstLine(), "Time limit reached: 200 ms");
  CHECK(ZelmarFindObject(ZelmarMainObject(), "after") == 0);
  ZelmarSetTimeLimit(0);

  /* An interrupt ends it as well. */
  pthread_t thread;
  CHECK(pthread_create(&thread, NULL, InterruptLater, NULL) == 0);
  ZelmarExecuteCommands("time\\pause(600000)\r\nafter = 1");
  pthread_join(thread, NULL);
  CHECK_TEXT(FirstLine(), "Interrupted");
  CHECK(ZelmarFindObject(ZelmarMainObject(), "after") == 0);

  /* The next run pauses and goes on. */
  ZelmarExecuteCommands("time\\pause(1)\r\nafter = 1");
  CHECK(!ZelmarError() && ZelmarExecuteI("after") == 1);
  return CHECK_RESULT();
}
