/* collections_merge.h - a stable merge sort written once for any element
   type and order: CO_MERGE_SORT(name, T, LESS, CTX) defines
   static void name(T* data, T* spare, size_t n, CTX* context), sorting data
   with `spare` (room for n more) by LESS, an expression of the element
   pointers a and b (and context) that is true when a must come before b.
   Runs of 32 are put in order by insertion, then merged pairwise; an
   element moves only past elements that must come after it, so equal ones
   keep their order. */
#ifndef COLLECTIONS_MERGE_H
#define COLLECTIONS_MERGE_H

#include <stddef.h>
#include <string.h>

#define CO_MERGE_RUN 32

/* T and CTX are types and LESS an expression of a and b: they are used as
   written, so the macro's arguments are not put in parentheses. */
/* NOLINTBEGIN(bugprone-macro-parentheses) */
#define CO_MERGE_SORT(name, T, LESS, CTX)                                                                           \
  static inline int name##_less(const T* a, const T* b, CTX* context) {                                             \
    (void)context;                                                                                                  \
    return (LESS);                                                                                                  \
  }                                                                                                                 \
  static void name(T* data, T* spare, size_t n, CTX* context) {                                                     \
    for (size_t start = 0; start < n; start += CO_MERGE_RUN) {                                                      \
      size_t end = start + CO_MERGE_RUN < n ? start + CO_MERGE_RUN : n;                                             \
      for (size_t i = start + 1; i < end; ++i) {                                                                    \
        T x = data[i];                                                                                              \
        size_t j = i;                                                                                               \
        for (; j > start && name##_less(&x, &data[j - 1], context); --j) data[j] = data[j - 1];                     \
        data[j] = x;                                                                                                \
      }                                                                                                             \
    }                                                                                                               \
    T* from = data;                                                                                                 \
    T* to = spare;                                                                                                  \
    for (size_t width = CO_MERGE_RUN; width < n; width *= 2) {                                                      \
      for (size_t left = 0; left < n; left += 2 * width) {                                                          \
        size_t middle = left + width < n ? left + width : n;                                                        \
        size_t right = left + 2 * width < n ? left + 2 * width : n;                                                 \
        size_t i = left, j = middle, k = left;                                                                      \
        while (i < middle && j < right) to[k++] = name##_less(&from[j], &from[i], context) ? from[j++] : from[i++]; \
        while (i < middle) to[k++] = from[i++];                                                                     \
        while (j < right) to[k++] = from[j++];                                                                      \
      }                                                                                                             \
      T* swap = from;                                                                                               \
      from = to;                                                                                                    \
      to = swap;                                                                                                    \
    }                                                                                                               \
    if (from != data) memcpy(data, from, n * sizeof *data);                                                         \
  }
/* NOLINTEND(bugprone-macro-parentheses) */

#endif /* COLLECTIONS_MERGE_H */
