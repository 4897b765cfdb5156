/* time_codes.h - the codes of time\format and time\parse: a moment written
   by a pattern, and the fields of a moment read by one. */
#ifndef TIME_CODES_H
#define TIME_CODES_H

#include <stdint.h>
#include <time.h>

/* A moment broken down, as format writes it. */
typedef struct {
  struct tm tm;     /* the calendar and clock fields, as localtime_r gives them */
  int milliseconds; /* 0 to 999, past tm's second */
  long offset;      /* seconds east of UTC, for %z */
  const char* zone; /* the zone's abbreviation, for %Z */
  int64_t seconds;  /* whole seconds since the epoch, for %s */
} Moment;

typedef enum { CODES_OK, CODES_UNKNOWN, CODES_NO_MATCH, CODES_NO_MEMORY } CodesResult;

/* Writes the moment by the pattern into *text (malloc'd). CODES_UNKNOWN with
   *code the letter after a % that is no code (0 for a % that ends the
   pattern). */
CodesResult format_moment(const char* pattern, const Moment* moment, char** text, char* code);

/* The fields a pattern read; those it did not read keep their defaults. */
typedef struct {
  int year, month, day;     /* default 1970-01-01 */
  int hour, minute, second; /* default 00:00:00 */
  int milliseconds;         /* default 0 */
  int day_of_year;          /* %j, 1 to 366; 0 when not read */
  int read_date;            /* %m or %d was read (%j then gives no date) */
  int twelve_hour;          /* the hour came from %I (1 to 12) */
  int pm;                   /* %p read PM */
  int has_offset;           /* %z was read: the time is at `offset`, not local */
  long offset;              /* seconds east of UTC */
  int has_epoch;            /* %s was read: it gives the moment alone */
  int64_t epoch;
} ReadFields;

/* Reads the whole text by the pattern into *fields: CODES_OK, CODES_NO_MATCH
   when the text does not match (or a number is out of its range), or
   CODES_UNKNOWN with *code as for format (%Z is not read). */
CodesResult read_moment(const char* text, const char* pattern, ReadFields* fields, char* code);

#endif /* TIME_CODES_H */
