// faults.cpp - report a processor fault as "Error: ..." and end the process.
#include "platform/faults.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <cstring>

namespace zelmar {

const char* FaultDescription(int signal, int code) {
  switch (signal) {
    case SIGSEGV: return "Invalid memory access";
    case SIGBUS: return code == BUS_ADRALN ? "Misaligned data access" : "Memory page error";
    case SIGILL: return code == ILL_PRVOPC ? "Privileged instruction" : "Illegal instruction";
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV: return "Division by zero";
        case FPE_INTOVF: return "Integer overflow";
        case FPE_FLTDIV: return "Division by zero (floating-point)";
        case FPE_FLTOVF: return "Floating-point overflow (exponent to great)";
        case FPE_FLTUND: return "Floating-point underflow (exponent too small)";
        case FPE_FLTRES: return "Inexact floating-point result";
        case FPE_FLTINV: return "Invalid floating-point operation";
        case FPE_FLTSUB: return "Array bounds exceeded";
        default: return "Unknown error code";
      }
    default: return "Unknown error code";
  }
}

namespace {

void OnFault(int signal, siginfo_t* info, void*) {
  // Only async-signal-safe calls: write and _exit.
  const char* what = FaultDescription(signal, info ? info->si_code : 0);
  const char prefix[] = "Error: ";
  ssize_t ignored = write(STDERR_FILENO, prefix, sizeof prefix - 1);
  ignored = write(STDERR_FILENO, what, std::strlen(what));
  ignored = write(STDERR_FILENO, "\n", 1);
  (void)ignored;
  _exit(3);
}

}  // namespace

namespace {

// The alternate stack the handlers run on.
char alternateStack[64 * 1024];

}  // namespace

void InstallFaultHandler() {
  stack_t alternate{};
  alternate.ss_sp = alternateStack;
  alternate.ss_size = sizeof alternateStack;
  sigaltstack(&alternate, nullptr);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) != 0) continue;
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler != SIG_DFL) continue;
    if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction) continue;
    struct sigaction mine{};
    mine.sa_sigaction = OnFault;
    mine.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&mine.sa_mask);
    sigaction(signal, &mine, nullptr);
  }
}

void RemoveFaultHandler() {
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) != 0) continue;
    if (!(current.sa_flags & SA_SIGINFO) || current.sa_sigaction != OnFault) continue;
    struct sigaction plain{};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
  }
  // The alternate stack goes too, unless the host has set its own since.
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == alternateStack && !(current.ss_flags & SS_ONSTACK)) {
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
  }
}

}  // namespace zelmar
