// error_report.cpp - showing a pending error on the console and clearing it.
#include "console/console.h"
#include "core/error.h"

namespace zelmar {

int ReportError() {
  if (!ErrorPending) return 0;
  ConsoleLine(LineKind::Error, TakeErrorText(), 0);
  return 1;
}

}  // namespace zelmar
