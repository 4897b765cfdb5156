/* text_buffer.h - a growing NUL-terminated text for the text plug-in's results. */
#ifndef TEXT_BUFFER_H
#define TEXT_BUFFER_H

#include <stddef.h>

/* The longest text the plug-in makes: lengths inside the run-time are 32-bit. */
#define TEXT_LIMIT ((size_t)0x7fffffff)

typedef struct {
  char* text;      /* the bytes so far, NUL-terminated once anything was put */
  size_t length;   /* bytes in text, without the NUL */
  size_t capacity; /* bytes allocated for text */
  int failed;      /* set when memory ran out or the limit was passed; puts then do nothing */
} TextBuffer;

/* Makes room for `more` bytes (and the NUL) at once; 0 when it cannot. The
   block never grows past TEXT_LIMIT and its NUL. */
int buffer_reserve(TextBuffer* b, size_t more);
void buffer_put(TextBuffer* b, const char* text, size_t length);
/* The same for a caller that puts many short texts: bytes that fit go in at
   once and the NUL is left to buffer_result (the text is not NUL-terminated
   meanwhile). The block's bound keeps the length within TEXT_LIMIT. */
static inline void buffer_add(TextBuffer* b, const char* text, size_t length) {
  if (length < b->capacity - b->length) {
    __builtin_memcpy(b->text + b->length, text, length);
    b->length += length;
  } else {
    buffer_put(b, text, length);
  }
}
void buffer_put_char(TextBuffer* b, char c, size_t count);
/* The finished text as a string result, or the error when building failed
   (function names the caller in "result would be too long"); frees the buffer. */
struct ZelmarValue* buffer_result(TextBuffer* b, const char* function);
void buffer_free(TextBuffer* b);

#endif /* TEXT_BUFFER_H */
