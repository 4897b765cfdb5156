/* numbers_rounding.h - rounding a double to a number of decimals, on the
   digits it prints as. */
#ifndef NUMBERS_ROUNDING_H
#define NUMBERS_ROUNDING_H

#include <stdint.h>

typedef enum { ROUND_DOWN, ROUND_UP, ROUND_HALF_AWAY } RoundMode;

/* x rounded to `decimals` places after the point (a negative count rounds to
   tens, hundreds...): down (floor), up (ceil), or to the nearest with halves
   away from zero. The digits are the shortest that read back as x, those it
   prints as, so 0.29 floors to 0.29 and 2.675 rounds to 2.68 at 2 places,
   though neither is exact in binary; for a `single` (a float widened) the
   shortest digits that read back as that float. Zero, infinities and NaN
   stay; a zero result is +0. */
double round_decimals(double x, int single, int64_t decimals, RoundMode mode);

#endif /* NUMBERS_ROUNDING_H */
