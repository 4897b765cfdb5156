/* The budgets and the interrupt a host sets for its runs: runaway scripts end
   with the budget's error, no script code of the run can go on after it,
   nested calls share the outer run's budget, and the next run works. */
#define _GNU_SOURCE
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#include <zelmar.h>

#include "check.h"
#include "std_streams.h"

/* The pending error, read (and so cleared); "" when none is pending. */
static const char* TakeError(void) { return ZelmarError() ? ZelmarErrorMessage_() : ""; }

/* Whether the message starts with `start`; prints it when not. */
static int StartsWith(const char* message, const char* start) {
  if (strncmp(message, start, strlen(start)) == 0) return 1;
  printf("expected \"%s...\", got \"%s\"\n", start, message);
  return 0;
}

/* The library runs a plain script after a stopped one. */
static int StillWorks(void) {
  const char* after = ZelmarExecuteS_("1 + 1");
  return !ZelmarError() && strcmp(after, "2") == 0;
}

/* Runs a script expected to end with an error starting with `start`, then
   the cleanup; true when it did and the library still works. */
static int Stops(const char* script, const char* start, const char* cleanup) {
  ZelmarExecuteCommands(script);
  int stopped = StartsWith(TakeError(), start);
  if (!stopped) printf("script: %s\n", script);
  ZelmarExecuteCommands(cleanup);
  TakeError();
  return stopped && StillWorks();
}

static const struct {
  const char* script;
  const char* cleanup;
} kRunaways[] = {
    {"i = 0\r\nwhile (1) { i += 1 }", "delete i"},
    {"while (1) {}", ""},
    /* Calls without end that stay within the recursion guard. */
    {"f(n) { if (n > 0) { f(n - 1); f(n - 1) } }\r\nf(60)", "delete f"},
    /* A _del that would loop for ever while the stopped run frees it. */
    {"stuck { _del() { while (1) {} } }\r\ng() { x.stuck\r\nwhile (1) {} }\r\ng()", "delete g; delete stuck"},
};
#define RUNAWAYS (sizeof kRunaways / sizeof kRunaways[0])

static void StatementLimit(void) {
  ZelmarSetStatementLimit(1000);
  for (size_t i = 0; i < RUNAWAYS; ++i)
    CHECK(Stops(kRunaways[i].script, "Statement limit reached: 1000 statements", kRunaways[i].cleanup));
  /* The count is exact: "i = 0" and the loop, then 998 passes. */
  ZelmarExecuteCommands("i = 0\r\nwhile (1) { i += 1 }");
  TakeError();
  CHECK(ZelmarExecuteI("i") == 998);
  ZelmarExecuteCommands("delete i");
  /* Each run counts anew: ten runs of 600 statements all finish. */
  for (int run = 0; run < 10; ++run) {
    ZelmarExecuteCommands("j = 0\r\nwhile (j < 500) { j += 1 }");
    CHECK(!ZelmarError());
  }
  ZelmarSetStatementLimit(0);
  ZelmarExecuteCommands("j = 0\r\nwhile (j < 100000) { j += 1 }");
  CHECK(!ZelmarError() && ZelmarExecuteI("j") == 100000);
}

static void TimeLimit(void) {
  ZelmarSetTimeLimit(200);
  for (size_t i = 0; i < RUNAWAYS; ++i)
    CHECK(Stops(kRunaways[i].script, "Time limit reached: 200 ms", kRunaways[i].cleanup));
  /* A wait longer than the budget ends at it, last statement or not. */
  CHECK(Stops("sys\\wait(600000)", "Time limit reached: 200 ms", ""));
  CHECK(Stops("sys\\wait(600000)\r\nafter = 1", "Time limit reached: 200 ms", ""));
  CHECK(ZelmarFindObject(ZelmarMainObject(), "after") == 0);
  /* A short run within the budget is not touched. */
  ZelmarExecuteCommands("sys\\wait(1)\r\nk = 1");
  CHECK(!ZelmarError() && ZelmarExecuteI("k") == 1);
  ZelmarSetTimeLimit(0);
  ZelmarExecuteCommands("sys\\wait(250)");
  CHECK(!ZelmarError());
}

static void MemoryLimit(void) {
  ZelmarSetMemoryLimit(8 << 20);
  /* A queue growing without end: records from the pools. */
  CHECK(Stops("q = []\r\nwhile (1) { q:append(\"abcdefgh\", 1, 2.5) }", "Memory limit reached: 8388608 bytes",
              "delete q"));
  /* A string doubled without end: texts. */
  CHECK(
      Stops("s = \"0123456789abcdef\"\r\nwhile (1) { s = s + s }", "Memory limit reached: 8388608 bytes", "delete s"));
  /* Groups and names without end. */
  CHECK(Stops("n = 0\r\nall {}\r\nwhile (1) { n = n + 1; execute(\"all\\\\g\" + n.string + \" { v = 1 }\") }",
              "Memory limit reached: 8388608 bytes", "delete all; delete n"));
  /* Each run has the budget anew, over what the runs before kept. */
  for (int run = 0; run < 4; ++run) {
    char script[128];
    snprintf(script, sizeof script, "keep%d = []\r\nrepeat (20000) { keep%d:append(\"abcdefgh\") }", run, run);
    ZelmarExecuteCommands(script);
    CHECK(!ZelmarError());
  }
  ZelmarSetMemoryLimit(0);
  ZelmarExecuteCommands("big = []\r\nrepeat (400000) { big:append(\"abcdefgh\") }\r\ndelete big");
  CHECK(!ZelmarError());
}

/* ---- Nested calls share the outer run's budget ---------------------------- */

static int nestedRuns = 0;

/* Runs 200 statements of its own, as a nested run of the script calling it;
   reads a failure's message (clearing it) and returns all the same. */
static ZelmarValue* Inner(void) {
  ++nestedRuns;
  ZelmarExecuteCommands("m = 0\r\nwhile (m < 198) { m += 1 }");
  TakeError();
  return ZelmarPushIValue(nestedRuns);
}

static void NestedCalls(void) {
  ZelmarObject* inner = ZelmarCreateFunction("inner", Inner, ZelmarMainObject());
  CHECK(inner != 0);
  ZelmarSetStatementLimit(2000);
  /* Were the nested runs counted apart, the loop would go on for ever. */
  CHECK(Stops("while (1) { inner() }", "Statement limit reached: 2000 statements", ""));
  CHECK(nestedRuns >= 9 && nestedRuns <= 11);
  /* A host's call of a script function is a run of its own. */
  ZelmarExecuteCommands("spin() { while (1) {} }");
  CHECK(!ZelmarError());
  ZelmarObject* spin = ZelmarFindObject(ZelmarMainObject(), "spin");
  ZelmarCall(spin, 0, 0);
  CHECK(StartsWith(TakeError(), "Statement limit reached: 2000 statements"));
  CHECK(StillWorks());
  ZelmarSetStatementLimit(0);
}

/* ---- The interrupt ---------------------------------------------------------- */

static void* InterruptLater(void* unused) {
  (void)unused;
  struct timespec pause = {0, 100 * 1000 * 1000};
  nanosleep(&pause, NULL);
  ZelmarInterrupt();
  return NULL;
}

/* Runs the script while another thread interrupts it. */
static int InterruptedByThread(const char* script) {
  pthread_t thread;
  if (pthread_create(&thread, NULL, InterruptLater, NULL) != 0) return 0;
  ZelmarExecuteCommands(script);
  pthread_join(thread, NULL);
  int stopped = StartsWith(TakeError(), "Interrupted");
  return stopped && StillWorks();
}

static void OnAlarm(int signal) {
  (void)signal;
  ZelmarInterrupt();
}

static int InterruptedBySignal(const char* script) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = OnAlarm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, NULL);
  struct itimerval timer = {{0, 0}, {0, 100 * 1000}};
  setitimer(ITIMER_REAL, &timer, NULL);
  ZelmarExecuteCommands(script);
  int stopped = StartsWith(TakeError(), "Interrupted");
  signal(SIGALRM, SIG_DFL);
  return stopped && StillWorks();
}

static void Interrupt(void) {
  for (size_t i = 0; i < RUNAWAYS; ++i) {
    CHECK(InterruptedByThread(kRunaways[i].script));
    ZelmarExecuteCommands(kRunaways[i].cleanup);
    CHECK(InterruptedBySignal(kRunaways[i].script));
    ZelmarExecuteCommands(kRunaways[i].cleanup);
  }
  CHECK(InterruptedByThread("sys\\wait(600000)"));
  CHECK(InterruptedBySignal("sys\\wait(600000)"));
  /* A request while nothing runs is dropped: the next run is not stopped. */
  ZelmarInterrupt();
  CHECK(ZelmarExecuteI("2 + 3") == 5 && !ZelmarError());
}

/* Every statement typed in the Console-IDE is a run: a runaway one is
   stopped and reported, and the next one runs. */
static void ConsoleStatements(void) {
  if (!Redirect("while (1) {}\noutput 7\nend\n")) {
    printf("could not redirect the standard streams\n");
    check_failures++;
    return;
  }
  ZelmarSetStatementLimit(1000);
  ZelmarOpenConsoleIDE();
  ZelmarSetStatementLimit(0);
  char written[2048];
  Restore(written, sizeof written);
  CHECK(strstr(written, "Statement limit reached: 1000 statements") != NULL);
  CHECK(strstr(written, ">>> : 7") != NULL);
}

/* The limit of calls open at once: the figure at load in every build, a
   lower and a higher one a host sets, and the stack check past what the
   stack holds. */
static void CallLimit(void) {
  const char* deep = "f(n) { if (n > 0) { return f(n - 1) + 1 }; return 0 }";
  ZelmarExecuteCommands(deep);
  CHECK(ZelmarExecuteI("f(249)") == 249 && !ZelmarError());
  ZelmarExecuteI("f(250)");
  CHECK(StartsWith(TakeError(), "Recursion too deep: more than 250 calls open at once"));
  ZelmarSetCallLimit(20);
  ZelmarExecuteI("f(20)");
  CHECK(StartsWith(TakeError(), "Recursion too deep: more than 20 calls open at once"));
  ZelmarSetCallLimit(2000);
  CHECK(ZelmarExecuteI("f(1500)") == 1500 && !ZelmarError());
  /* Beyond what the stack holds the stack check stops it, never a fault. */
  ZelmarSetCallLimit(100000000);
  ZelmarExecuteI("f(10000000)");
  CHECK(StartsWith(TakeError(), "Recursion too deep: the nesting of calls and expressions exhausted the stack"));
  ZelmarSetCallLimit(0);
  ZelmarExecuteI("f(250)");
  CHECK(StartsWith(TakeError(), "Recursion too deep: more than 250 calls open at once"));
  ZelmarExecuteCommands("delete f");
  CHECK(StillWorks());
}

int main(void) {
  ConsoleStatements();
  CallLimit();
  StatementLimit();
  TimeLimit();
  MemoryLimit();
  NestedCalls();
  Interrupt();
  return CHECK_RESULT();
}
