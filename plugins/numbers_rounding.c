/* numbers_rounding.c - floor, ceil and round at a decimal place, done on the
   shortest decimal digits of the number, then read back. */
#include "numbers_rounding.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Past these counts every double is whole (or rounds to 0 or a power of ten
   out of range), so larger counts change nothing more. */
#define MOST_DECIMALS 400

/* Whether the text reads back as x, at the precision x came in. */
static int reads_back(const char* text, double x, int single) {
  return single ? strtof(text, 0) == (float)x : strtod(text, 0) == x;
}

/* The shortest digits of a positive finite x: x = 0.DIGITS times ten to the
   power *exponent. Gives the number of digits (1 to 17). */
static int shortest_digits(double x, int single, char digits[20], int* exponent) {
  char text[40];
  for (int precision = 1; precision <= 17; ++precision) {
    snprintf(text, sizeof text, "%.*e", precision - 1, x);
    if (reads_back(text, x, single)) break;
  }
  /* text is D.DDDDe+XX (or De+XX for one digit). */
  int count = 0;
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits[count++] = *p;
  digits[count] = 0;
  *exponent = atoi(p + 1) + 1;
  return count;
}

/* Adds one at the last of `count` digits; a carry out of the first makes the
   digits 1 followed by zeros, one power of ten more. */
static void add_one(char* digits, int count, int* exponent) {
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  memmove(digits + 1, digits, (size_t)count);
  digits[0] = '1';
  digits[count + 1] = 0;
  ++*exponent;
}

/* Whether the digits cut off (from `at` on) move the kept ones up by one, for
   a positive number; `up` is whether the mode rounds away from zero here. */
static int cut_rounds_up(const char* digits, int count, int at, RoundMode mode, int up) {
  if (mode == ROUND_HALF_AWAY) return at < count && at >= 0 && digits[at] >= '5';
  if (!up) return 0;
  for (int i = at < 0 ? 0 : at; i < count; ++i)
    if (digits[i] != '0') return 1;
  return 0;
}

double round_decimals(double x, int single, int64_t decimals, RoundMode mode) {
  if (x == 0 || !isfinite(x)) return x;
  if (decimals > MOST_DECIMALS) decimals = MOST_DECIMALS;
  if (decimals < -MOST_DECIMALS) decimals = -MOST_DECIMALS;
  int negative = x < 0;
  /* On the magnitude, floor of a negative number rounds away from zero. */
  int away = mode == ROUND_UP ? !negative : mode == ROUND_DOWN ? negative : 0;
  char digits[20];
  int exponent = 0;
  int count = shortest_digits(fabs(x), single, digits, &exponent);
  int keep = exponent + (int)decimals; /* digits before the cut */
  int up = 0;
  /* With nothing to cut the digits are read back all the same: a float so
     becomes the double it prints as. */
  if (keep >= count)
    keep = count;
  else
    up = cut_rounds_up(digits, count, keep, mode, away);
  char text[64];
  if (keep <= 0) {
    /* Nothing is kept: 0, or one unit at the cut. */
    if (!up) return 0.0;
    snprintf(text, sizeof text, "%s1e%d", negative ? "-" : "", (int)-decimals);
    return strtod(text, 0);
  }
  digits[keep] = 0;
  if (up) add_one(digits, keep, &exponent);
  snprintf(text, sizeof text, "%s0.%se%d", negative ? "-" : "", digits, exponent);
  return strtod(text, 0);
}
