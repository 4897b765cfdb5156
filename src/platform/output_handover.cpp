// output_handover.cpp - duplicating standard output away from the process's
// own writers.
#include "platform/output_handover.h"

#include <fcntl.h>
#include <unistd.h>

namespace zelmar {

std::FILE* TakeOverStandardOutput() {
  std::fflush(stdout);
  const int kept = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (kept < 0) return nullptr;
  std::FILE* stream = fdopen(kept, "wb");
  if (!stream) {
    close(kept);
    return nullptr;
  }
  if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

}  // namespace zelmar
