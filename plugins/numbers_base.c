/* numbers_base.c - whole numbers written and read in a base from 2 to 36. */
#include "numbers_base.h"

void whole_to_text(int64_t n, int base, char text[BASE_TEXT_SIZE]) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  /* The magnitude in unsigned arithmetic: -INT64_MIN does not fit a quad. */
  uint64_t magnitude = n < 0 ? 0 - (uint64_t)n : (uint64_t)n;
  char reversed[BASE_TEXT_SIZE];
  int count = 0;
  do {
    reversed[count++] = kDigits[magnitude % (uint64_t)base];
    magnitude /= (uint64_t)base;
  } while (magnitude);
  int at = 0;
  if (n < 0) text[at++] = '-';
  while (count) text[at++] = reversed[--count];
  text[at] = 0;
}

/* The value of a digit character, or 36 for none. */
static int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 36;
}

ReadResult text_to_whole(const char* text, int base, int64_t* out) {
  int negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (!*text) return READ_INVALID;
  /* The magnitude may reach 2^63 for a negative number. */
  const uint64_t limit = negative ? (uint64_t)1 << 63 : ((uint64_t)1 << 63) - 1;
  uint64_t magnitude = 0;
  int too_large = 0;
  for (; *text; ++text) {
    int digit = digit_value(*text);
    if (digit >= base) return READ_INVALID;
    if (too_large || magnitude > (limit - (uint64_t)digit) / (uint64_t)base)
      too_large = 1;
    else
      magnitude = magnitude * (uint64_t)base + (uint64_t)digit;
  }
  if (too_large) return READ_TOO_LARGE;
  *out = negative ? (int64_t)(0 - magnitude) : (int64_t)magnitude;
  return READ_OK;
}
