/* shutdown.c - a host that uses every family of exports, then shuts the
   library down and exits. Run under valgrind or LeakSanitizer, nothing the
   library made may be left; a shutdown under a running script is refused. */
#include "every_family.h"

int main(void) {
  UseEverything(0);
  CHECK(ZelmarShutdown() == 1);
  /* A second shutdown finds nothing to free. */
  CHECK(ZelmarShutdown() == 1);
  return CHECK_RESULT();
}
