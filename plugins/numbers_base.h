/* numbers_base.h - whole numbers as text in a base from 2 to 36, and back. */
#ifndef NUMBERS_BASE_H
#define NUMBERS_BASE_H

#include <stdint.h>

/* Longest text: 64 binary digits, a sign and the end. */
#define BASE_TEXT_SIZE 66

/* The digits of n in base (2..36), lower-case letters past 9, a "-" before
   a negative number (the most negative quad included). */
void whole_to_text(int64_t n, int base, char text[BASE_TEXT_SIZE]);

typedef enum { READ_OK, READ_INVALID, READ_TOO_LARGE } ReadResult;

/* Reads a whole text: an optional + or -, then at least one digit of the
   base (letters in either case), nothing else (no blanks). */
ReadResult text_to_whole(const char* text, int base, int64_t* out);

#endif /* NUMBERS_BASE_H */
