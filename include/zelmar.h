/* zelmar.h - the embedding interface of the Zelmar 5.10 run-time (libzelmar.so). */
#ifndef ZELMAR_H
#define ZELMAR_H

#include <stdint.h>

#if defined(ZELMAR_BUILDING)
#define ZELMAR_API __attribute__((visibility("default")))
#else
#define ZELMAR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Records of the library, handed out as opaque references. */
typedef struct ZelmarObject ZelmarObject; /* a group, function or variable */
typedef struct ZelmarValue ZelmarValue;   /* a typed value */
typedef struct ZelmarItem ZelmarItem;     /* an item of a queue or list */
typedef struct ZelmarList ZelmarList;     /* a list used as an argument queue */

/* A native routine: no parameters; reads this and its arguments through the exports. */
typedef ZelmarValue* (*ZelmarNativeRoutine)(void);

/* Roots. */
/* The group main, where user objects live. */
ZELMAR_API ZelmarObject* ZelmarMainObject(void);
/* The standard library group std. */
ZELMAR_API ZelmarObject* ZelmarStandardLibrary(void);

/* Errors. */
/* 1 while an error is pending. */
ZELMAR_API int32_t ZelmarError(void);
/* The pending error's lines (CR LF between them); reading clears the error. */
ZELMAR_API const char* ZelmarErrorMessage_(void);
/* Raises an error with a message line (empty: only the flag); returns 0. */
ZELMAR_API int32_t ZelmarRaiseError(const char* message);

/* Objects. */
/* The first child of group named exactly name, or 0. */
ZELMAR_API ZelmarObject* ZelmarFindObject(ZelmarObject* group, const char* name);
/* The object's name (valid until the next text-returning export). */
ZELMAR_API const char* ZelmarObjectName_(ZelmarObject* object);

#ifdef __cplusplus
}
#endif

#endif /* ZELMAR_H */
