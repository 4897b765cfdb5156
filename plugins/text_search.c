/* text_search.c - where a text holds another: positions counted from 0, -1
   when it holds none (as the string class's indexing gives), and tests of
   the text's start and end. */
#define _GNU_SOURCE
#include <stdint.h>
#include <string.h>

#include "text_args.h"
#include "text_routines.h"

/* Takes text, part and the optional start position, the start taken into
   0..length (a negative start counts as 0). */
static int take_search(const char* function, const char** text, size_t* length, const char** part, size_t* part_length,
                       int64_t* start, int64_t fallback) {
  if (!check_count(function, 2, 3) || !take_text(function, 1, text, length) ||
      !take_text(function, 2, part, part_length))
    return 0;
  *start = fallback;
  if (zt_argument_count() > 0 && !take_integer(function, 3, start)) return 0;
  if (*start < 0) *start = 0;
  return 1;
}

/* find(text, part [, start]): the first position at or after start. */
ZelmarValue* text_find(void) {
  const char *text, *part;
  size_t length, part_length;
  int64_t start;
  if (!take_search("text\\find", &text, &length, &part, &part_length, &start, 0)) return 0;
  if (start > (int64_t)length) return zt_push_i(-1);
  const char* found = memmem(text + start, length - (size_t)start, part, part_length);
  return zt_push_i(found ? (int32_t)(found - text) : -1);
}

/* findLast(text, part [, start]): the last position at or before start. */
ZelmarValue* text_find_last(void) {
  const char *text, *part;
  size_t length, part_length;
  int64_t start;
  if (!take_search("text\\findLast", &text, &length, &part, &part_length, &start, INT64_MAX)) return 0;
  if (part_length > length) return zt_push_i(-1);
  size_t at = length - part_length;
  if ((uint64_t)start < at) at = (size_t)start;
  for (;;) {
    if (memcmp(text + at, part, part_length) == 0) return zt_push_i((int32_t)at);
    if (at == 0) return zt_push_i(-1);
    --at;
  }
}

static ZelmarValue* ends(const char* function, int at_start) {
  const char *text, *part;
  size_t length, part_length;
  if (!check_count(function, 2, 2) || !take_text(function, 1, &text, &length) ||
      !take_text(function, 2, &part, &part_length))
    return 0;
  if (part_length > length) return zt_push_b(0);
  const char* from = at_start ? text : text + length - part_length;
  return zt_push_b(memcmp(from, part, part_length) == 0);
}

ZelmarValue* text_starts_with(void) { return ends("text\\startsWith?", 1); }
ZelmarValue* text_ends_with(void) { return ends("text\\endsWith?", 0); }
