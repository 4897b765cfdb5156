// faults.cpp - report a processor fault as "Error: ..." and let it end the
// process as it would have without the library.
#include "platform/faults.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace zelmar {

// Turns a fatal processor signal into one line on standard error and ends the process with status
// 3. InstallFaultHandler registers OnFault; when a signal arrives, OnFault hands its number and
// si_code to FaultDescription, which picks a fixed text. That lookup runs inside the signal
// handler, so it must stay free of allocation and locks.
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

// The signals handled, and for each whether the library's handler is the one
// installed now (so that removing it touches no handler of the host's).
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
volatile sig_atomic_t installed[sizeof kSignals / sizeof kSignals[0]];
// The host turned the reports off: the start of the library (at load, or
// after a shutdown) installs nothing until it turns them on again.
bool turnedOff = false;

void OnFault(int signal, siginfo_t* info, void*) {
  // Only async-signal-safe calls: write, sigaction and raise.
  const char* what = FaultDescription(signal, info ? info->si_code : 0);
  const char prefix[] = "Error: ";
  ssize_t ignored = write(STDERR_FILENO, prefix, sizeof prefix - 1);
  ignored = write(STDERR_FILENO, what, std::strlen(what));
  ignored = write(STDERR_FILENO, "\n", 1);
  (void)ignored;
  // The default action again (SA_RESETHAND set it already): the signal,
  // raised once more, is taken when the handler returns, or the faulting
  // instruction runs again and faults for good. Either way the process ends
  // by the signal, with its status and core dump.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

bool AtDefault(const struct sigaction& current) {
  if (current.sa_flags & SA_SIGINFO) return current.sa_sigaction == nullptr;
  return current.sa_handler == SIG_DFL;
}

}  // namespace

namespace {

// The alternate stack the handlers run on.
char alternateStack[64 * 1024];

}  // namespace

void InstallFaultHandler() {
  if (turnedOff) return;
  stack_t alternate{};
  alternate.ss_sp = alternateStack;
  alternate.ss_size = sizeof alternateStack;
  sigaltstack(&alternate, nullptr);
  for (std::size_t k = 0; k < std::size(kSignals); ++k) {
    struct sigaction current {};
    if (sigaction(kSignals[k], nullptr, &current) != 0 || !AtDefault(current)) continue;
    struct sigaction mine {};
    mine.sa_sigaction = OnFault;
    mine.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&mine.sa_mask);
    if (sigaction(kSignals[k], &mine, nullptr) == 0) installed[k] = 1;
  }
}

bool RemoveFaultHandler() {
  bool any = false;
  for (std::size_t k = 0; k < std::size(kSignals); ++k) {
    if (!installed[k]) continue;
    installed[k] = 0;
    struct sigaction current {};
    if (sigaction(kSignals[k], nullptr, &current) != 0 || current.sa_sigaction != OnFault) continue;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(kSignals[k], &fallback, nullptr);
    any = true;
  }
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == alternateStack && !(current.ss_flags & SS_ONSTACK)) {
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
  }
  return any;
}

bool SetFaultReports(bool on) {
  bool was = RemoveFaultHandler();
  turnedOff = !on;
  InstallFaultHandler();
  return was;
}

}  // namespace zelmar
