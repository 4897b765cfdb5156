/* check.h - the one assertion of the host tests: report and count, never stop. */
#ifndef HOST_CHECK_H
#define HOST_CHECK_H

#include <stdio.h>
#include <string.h>

/* Being static, the counter is separate in each source file that includes this header; a host
   test's main returns it through CHECK_RESULT as 0 or 1, so many failures still exit with 1. */
static int check_failures = 0;

/* The condition is evaluated exactly once, so calls with side effects, such as a pop, can stand
   inside it. A failure doesn't leave the function, so code that relies on the condition must test
   it again. */
#define CHECK(cond)                                                   \
  do {                                                                \
    if (!(cond)) {                                                    \
      printf("%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      check_failures++;                                               \
    }                                                                 \
  } while (0)

/* Both arguments are held in locals, so each is evaluated once though used twice. A null actual
   counts as a failure and prints as (null); expected must not be null, since strcmp reads it. */
#define CHECK_TEXT(actual, expected)                                                              \
  do {                                                                                            \
    const char* check_a = (actual);                                                               \
    const char* check_e = (expected);                                                             \
    if (!check_a || strcmp(check_a, check_e) != 0) {                                              \
      printf("%s:%d: check failed: %s is \"%s\", expected \"%s\"\n", __FILE__, __LINE__, #actual, \
             check_a ? check_a : "(null)", check_e);                                              \
      check_failures++;                                                                           \
    }                                                                                             \
  } while (0)

/* The exit status of a host test. */
#define CHECK_RESULT() (check_failures ? 1 : 0)

#endif
