/* text_edit.c - texts made from a text: trimmed, replaced, padded and
   repeated; the `!` forms store the result into their string operand. */
#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "text_args.h"
#include "text_buffer.h"
#include "text_routines.h"

/* The first argument: a string to read, or one to change in place. */
static int take_subject(const char* function, int in_place, ZelmarValue** operand, const char** text, size_t* length) {
  *operand = 0;
  if (!in_place) return take_text(function, 1, text, length);
  if (!take_string_operand(function, operand)) return 0;
  *text = held_text(*operand);
  *length = strlen(*text);
  return 1;
}

/* The buffer as the result: a new string, or stored into the operand. */
static ZelmarValue* finish(TextBuffer* b, const char* function, ZelmarValue* operand) {
  ZelmarValue* result = buffer_result(b, function);
  if (!result || !operand) return result;
  zt_set_value(operand, result);
  return operand;
}

static int blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

enum { LEFT = 1, RIGHT = 2 };

static ZelmarValue* trim(const char* function, int sides, int in_place) {
  ZelmarValue* operand;
  const char* text;
  size_t length;
  if (!check_count(function, 1, 1) || !take_subject(function, in_place, &operand, &text, &length)) return 0;
  size_t start = 0, end = length;
  if (sides & LEFT)
    while (start < end && blank(text[start])) ++start;
  if (sides & RIGHT)
    while (end > start && blank(text[end - 1])) --end;
  TextBuffer b = {0, 0, 0, 0};
  buffer_put(&b, text + start, end - start);
  return finish(&b, function, operand);
}

ZelmarValue* text_trim(void) { return trim("text\\trim", LEFT | RIGHT, 0); }
ZelmarValue* text_trim_left(void) { return trim("text\\trimLeft", LEFT, 0); }
ZelmarValue* text_trim_right(void) { return trim("text\\trimRight", RIGHT, 0); }
ZelmarValue* text_trim_in_place(void) { return trim("text\\trim!", LEFT | RIGHT, 1); }
ZelmarValue* text_trim_left_in_place(void) { return trim("text\\trimLeft!", LEFT, 1); }
ZelmarValue* text_trim_right_in_place(void) { return trim("text\\trimRight!", RIGHT, 1); }

/* replaceAll(text, find, replacement): every occurrence, left to right, not
   overlapping. */
static ZelmarValue* replace_all(const char* function, int in_place) {
  ZelmarValue* operand;
  const char *text, *find, *replacement;
  size_t length, find_length, replacement_length;
  if (!check_count(function, 3, 3) || !take_subject(function, in_place, &operand, &text, &length) ||
      !take_text(function, 2, &find, &find_length) || !take_text(function, 3, &replacement, &replacement_length))
    return 0;
  if (find_length == 0) {
    raise_expected(function, "a string that is not empty", 2, 0);
    return 0;
  }
  TextBuffer b = {0, 0, 0, 0};
  buffer_reserve(&b, length);
  const char* at = text;
  const char* end = text + length;
  const char* found;
  while ((found = memmem(at, (size_t)(end - at), find, find_length))) {
    buffer_put(&b, at, (size_t)(found - at));
    buffer_put(&b, replacement, replacement_length);
    at = found + find_length;
  }
  buffer_put(&b, at, (size_t)(end - at));
  return finish(&b, function, operand);
}

ZelmarValue* text_replace_all(void) { return replace_all("text\\replaceAll", 0); }
ZelmarValue* text_replace_all_in_place(void) { return replace_all("text\\replaceAll!", 1); }

/* A width or count the result cannot reach is refused before anything is
   allocated. */
static int within_limit(const char* function, int64_t size) {
  if (size <= (int64_t)TEXT_LIMIT) return 1;
  char message[200];
  snprintf(message, sizeof message, "%s: the result would be too long", function);
  zt_raise(message);
  return 0;
}

/* padLeft/padRight(text, width [, fill]): the text filled up to the width
   with the fill character (a blank unless given); a longer text stays whole. */
static ZelmarValue* pad(const char* function, int left, int in_place) {
  ZelmarValue* operand;
  const char* text;
  size_t length;
  int64_t width;
  char fill = ' ';
  if (!check_count(function, 2, 3) || !take_subject(function, in_place, &operand, &text, &length) ||
      !take_integer(function, 2, &width) || (zt_argument_count() > 0 && !take_fill(function, 3, &fill)) ||
      !within_limit(function, width))
    return 0;
  size_t missing = width > (int64_t)length ? (size_t)width - length : 0;
  TextBuffer b = {0, 0, 0, 0};
  buffer_reserve(&b, length + missing);
  if (left) buffer_put_char(&b, fill, missing);
  buffer_put(&b, text, length);
  if (!left) buffer_put_char(&b, fill, missing);
  return finish(&b, function, operand);
}

ZelmarValue* text_pad_left(void) { return pad("text\\padLeft", 1, 0); }
ZelmarValue* text_pad_right(void) { return pad("text\\padRight", 0, 0); }
ZelmarValue* text_pad_left_in_place(void) { return pad("text\\padLeft!", 1, 1); }
ZelmarValue* text_pad_right_in_place(void) { return pad("text\\padRight!", 0, 1); }

/* repeated(text, count): the text count times, empty for a count of 0 or
   less as the string class's `*` gives (not "repeat": that is a keyword). */
ZelmarValue* text_repeat(void) {
  const char* function = "text\\repeated";
  const char* text;
  size_t length;
  int64_t count;
  if (!check_count(function, 2, 2) || !take_text(function, 1, &text, &length) || !take_integer(function, 2, &count))
    return 0;
  if (count < 0 || length == 0) count = 0;
  if (count > 0) {
    int64_t size = count > (int64_t)TEXT_LIMIT / (int64_t)length ? (int64_t)TEXT_LIMIT + 1 : count * (int64_t)length;
    if (!within_limit(function, size)) return 0;
  }
  TextBuffer b = {0, 0, 0, 0};
  buffer_reserve(&b, (size_t)count * length);
  for (int64_t i = 0; i < count; ++i) buffer_put(&b, text, length);
  return finish(&b, function, 0);
}
