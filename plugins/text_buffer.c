/* text_buffer.c - the growing text the text plug-in builds its results in. */
#include "text_buffer.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zelmar_table.h"

/* Builds a result text in one growing block. A buffer starts zeroed, the put functions reserve
   room and append, and buffer_result ends it. A failure sticks in failed, 1 for memory and 2 for
   length, so callers can put without checking and learn of it at the end. */
int buffer_reserve(TextBuffer* b, size_t more) {
  if (b->failed) return 0;
  /* Subtracting keeps the test from wrapping, which length + more could do. */
  if (more > TEXT_LIMIT - b->length) {
    b->failed = 2;
    return 0;
  }
  size_t needed = b->length + more + 1;
  if (needed <= b->capacity) return 1;
  /* A capacity of 100 with 101 needed grows to 200; with 500 needed, to 500. */
  size_t capacity = b->capacity * 2 > needed ? b->capacity * 2 : needed;
  /* needed is at most TEXT_LIMIT + 1 here, so the cap still leaves enough room. */
  if (capacity > TEXT_LIMIT + 1) capacity = TEXT_LIMIT + 1;
  char* grown = realloc(b->text, capacity);
  if (!grown) {
    b->failed = 1;
    return 0;
  }
  b->text = grown;
  b->capacity = capacity;
  return 1;
}

void buffer_put(TextBuffer* b, const char* text, size_t length) {
  if (!buffer_reserve(b, length)) return;
  memcpy(b->text + b->length, text, length);
  b->length += length;
  b->text[b->length] = 0;
}

void buffer_put_char(TextBuffer* b, char c, size_t count) {
  if (!buffer_reserve(b, count)) return;
  memset(b->text + b->length, c, count);
  b->length += count;
  b->text[b->length] = 0;
}

ZelmarValue* buffer_result(TextBuffer* b, const char* function) {
  ZelmarValue* result = 0;
  if (b->failed == 2) {
    char message[200];
    snprintf(message, sizeof message, "%s: the result would be too long", function);
    zt_raise(message);
  } else if (b->failed || !buffer_reserve(b, 0)) {
    zt_raise("Out of memory");
  } else {
    b->text[b->length] = 0;
    result = zt_push_s(b->text);
  }
  buffer_free(b);
  return result;
}

void buffer_free(TextBuffer* b) {
  free(b->text);
  b->text = 0;
  b->length = b->capacity = 0;
}
