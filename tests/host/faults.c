/* faults.c - a fault in the host's own code, with the library loaded, ends the
   process by its signal (status and core dump as without the library) after
   the library's "Error: " line; with the reports turned off, by the signal
   alone, also after a shutdown and a start. Each case runs in a child
   process. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

/* The sanitizers catch the faults themselves; the library then leaves them be. */
extern void __asan_init(void) __attribute__((weak));

static volatile int zero = 0, seven = 7;
static volatile int* nowhere = 0;

static void Segfault(void) { *nowhere = 1; }
static void DivideByZero(void) { printf("%d\n", seven / zero); }

/* Runs `fault` in a child (reports on or off) and gives its wait status; its
   standard error goes to `err`. */
static int RunChild(void (*fault)(void), int reports, char* err, size_t size) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none); /* no core files in the test folder */
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    if (!reports) ZelmarSetFaultReports(0);
    /* A shutdown and the start after it keep the host's choice. */
    ZelmarExecuteI("1");
    ZelmarShutdown();
    ZelmarExecuteI("1"); /* the library is in use again */
    fault();
    _exit(0);
  }
  close(pipeEnds[1]);
  size_t got = 0;
  ssize_t n;
  while (got < size - 1 && (n = read(pipeEnds[0], err + got, size - 1 - got)) > 0) got += (size_t)n;
  err[got] = 0;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

int main(void) {
  if (__asan_init) {
    printf("skipped: the sanitizers handle the faults\n");
    return 77;
  }
  struct {
    void (*fault)(void);
    int signal;
    const char* line;
  } cases[] = {
      {Segfault, SIGSEGV, "Error: Invalid memory access\n"},
      {DivideByZero, SIGFPE, "Error: Division by zero\n"},
  };
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    char err[256];
    int status = RunChild(cases[k].fault, 1, err, sizeof err);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == cases[k].signal);
    CHECK_TEXT(err, cases[k].line);
    status = RunChild(cases[k].fault, 0, err, sizeof err);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == cases[k].signal);
    CHECK_TEXT(err, "");
  }
  /* Off and on again: the call tells whether the handlers were there. */
  CHECK(ZelmarSetFaultReports(0) == 1);
  CHECK(ZelmarSetFaultReports(1) == 0);
  CHECK(ZelmarSetFaultReports(1) == 1);
  /* A handler of the host's own is never replaced. */
  signal(SIGBUS, SIG_IGN);
  ZelmarSetFaultReports(0);
  ZelmarSetFaultReports(1);
  struct sigaction now;
  sigaction(SIGBUS, 0, &now);
  CHECK(now.sa_handler == SIG_IGN);
  return CHECK_RESULT();
}
