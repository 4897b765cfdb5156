/* The example of "Limits and interrupt" in docs/embedding.md, word for word:
   a host that bounds its runs and stops a runaway one from a watchdog. */
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <zelmar.h>

/* Asks the running script to stop after a tenth of a second. */
static void* Watchdog(void* unused) {
  struct timespec pause = {0, 100 * 1000 * 1000};
  (void)unused;
  nanosleep(&pause, NULL);
  ZelmarInterrupt();
  return NULL;
}

/* Runs a script and says how it ended; 1 when it ended with `expected`. */
static int EndsWith(const char* script, const char* expected) {
  ZelmarExecuteCommands(script);
  const char* message = ZelmarError() ? ZelmarErrorMessage_() : "finished";
  printf("%s\n", message);
  return strncmp(message, expected, strlen(expected)) == 0;
}

int main(void) {
  int ok = 1;
  /* Every run from now on: a million statements and 64 MB at most. */
  ZelmarSetStatementLimit(1000000);
  ZelmarSetMemoryLimit(64 << 20);
  ok &= EndsWith("n = 0\r\nwhile (1) { n += 1 }", "Statement limit reached");
  ok &= EndsWith("s = \"grow\"\r\nwhile (1) { s = s + s }", "Memory limit reached");
  ok &= EndsWith("delete s\r\nn = 0\r\nwhile (n < 1000) { n += 1 }", "finished");

  /* No statement limit; five seconds of time; a watchdog stops it sooner. */
  ZelmarSetStatementLimit(0);
  ZelmarSetTimeLimit(5000);
  pthread_t watchdog;
  pthread_create(&watchdog, NULL, Watchdog, NULL);
  ok &= EndsWith("while (1) { sys\\wait(10) }", "Interrupted");
  pthread_join(watchdog, NULL);
  return ok ? 0 : 1;
}
