// error_report.cpp - showing a pending error on the console and clearing it.
#include "console/console.h"
#include "core/error.h"
#include "core/error_places.h"

namespace zelmar {

int ReportError() {
  if (!ErrorPending) return 0;
  ConsoleLine(LineKind::Error, TakeErrorText(), 0);
  // Where it happened, innermost first, like a traceback.
  for (const std::string& line : ErrorPlaceLines()) ConsoleLine(LineKind::Error, line, 0);
  return 1;
}

}  // namespace zelmar
