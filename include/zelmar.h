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

/* ---- Types ------------------------------------------------------------- */

/* Records of the library, handed out as opaque references; 0 stands for none.
   No export checks that a reference is valid; given 0, readers give 0 or the
   empty text, writers do nothing, calls and copies fail with an error. A
   variable or function given as a parent is refused with an error and the
   export gives 0. A native routine calling back in (ZelmarCall, ZelmarExecute,
   ZelmarOperateValue, ZelmarSetValue, the copies) nests as a script's call
   does: too deep, it fails with the error "Recursion too deep: ...". */
typedef struct ZelmarObject ZelmarObject; /* a group, function or variable */
typedef struct ZelmarValue ZelmarValue;   /* a typed value */
typedef struct ZelmarItem ZelmarItem;     /* an item of a queue's list */
typedef struct ZelmarList ZelmarList;     /* a list used as an argument queue */

/* A native routine: no parameters; reads this and its arguments through the
   exports and returns a value (as a rule a Push* temporary) or 0. */
typedef ZelmarValue* (*ZelmarNativeRoutine)(void);

/* Receives each text that ZelmarPopSValue takes; must not keep the address. */
typedef void (*ZelmarStringCallback)(const char* text, int32_t user);

/* One entry of the host function table (cast it to the export's own type). */
typedef void (*ZelmarRoutine)(void);

/* Number of entries in the host function table. */
#define ZELMAR_FUNCTION_TABLE_SIZE 124

/* ---- Value scope flags ------------------------------------------------- */

/* The value shares another value's data: freeing it frees no data. */
#define ZELMAR_SCOPE_REFERENCE 1
/* The class's own methods manage the value's data. */
#define ZELMAR_SCOPE_BUILTIN 2
/* The value's data is an object (a group). */
#define ZELMAR_SCOPE_OBJECT 4
/* The value belongs to a literal token and is copied before it is handed out. */
#define ZELMAR_SCOPE_LITERAL 8

/* ---- Console line kinds (ZelmarOutput, ZelmarInput_) --------------------- */

/* Unmarked text: banners, tutorial text. */
#define ZELMAR_LINE_PLAIN 0
/* Unmarked heading: object descriptions, tutorial titles. */
#define ZELMAR_LINE_HEADING 1
/* Marked "...": further lines of multi-line input. */
#define ZELMAR_LINE_CONTINUATION 2
/* Marked " - ": items of a summary list. */
#define ZELMAR_LINE_LIST_ITEM 3
/* Marked ">>>": script output. */
#define ZELMAR_LINE_OUTPUT 4
/* Marked "<<<": input prompts and typed code. */
#define ZELMAR_LINE_INPUT 5
/* Marked "<!>": error reports. */
#define ZELMAR_LINE_ERROR 6
/* Marked "-->": command progress and questions. */
#define ZELMAR_LINE_STATUS 7

/* ---- Operator indexes (ZelmarOperateValue) ------------------------------- */

/* "=": assignment. */
#define ZELMAR_OP_ASSIGN 0
/* "+": addition. */
#define ZELMAR_OP_ADD 1
/* "-": subtraction, or negation without a left operand. */
#define ZELMAR_OP_SUB 2
/* "*": multiplication. */
#define ZELMAR_OP_MUL 3
/* "/": division. */
#define ZELMAR_OP_DIV 4
/* "**": power. */
#define ZELMAR_OP_POW 5
/* "//": root (without a left operand: square root). */
#define ZELMAR_OP_ROOT 6
/* "+=": add in place. */
#define ZELMAR_OP_ADD_IN 7
/* "-=": subtract in place. */
#define ZELMAR_OP_SUB_IN 8
/* "*=": multiply in place. */
#define ZELMAR_OP_MUL_IN 9
/* "/=": divide in place. */
#define ZELMAR_OP_DIV_IN 10
/* "==": equal. */
#define ZELMAR_OP_EQ 11
/* "<": less. */
#define ZELMAR_OP_LESS 12
/* ">": greater. */
#define ZELMAR_OP_GREATER 13
/* "<>": unequal. */
#define ZELMAR_OP_UNEQUAL 14
/* "<=": less or equal. */
#define ZELMAR_OP_LESS_EQ 15
/* ">=": greater or equal. */
#define ZELMAR_OP_GREATER_EQ 16
/* "++": increment, no right operand. */
#define ZELMAR_OP_INCREMENT 17
/* "--": decrement, no right operand. */
#define ZELMAR_OP_DECREMENT 18
/* "<<": concatenates the texts of both operands. */
#define ZELMAR_OP_CONCAT 19
/* "->": protected; only meaningful in a definition. */
#define ZELMAR_OP_ARROW 20

/* ---- Virtual tables ------------------------------------------------------ */

/* ZelmarGetVirtualTable and ZelmarTable give the address of special-method
   slot 5 (_fSet); slots 5..35 follow it, one pointer each, and the extra bytes
   of ZelmarCreateVirtualTable start this many bytes after that address. */
#define ZELMAR_TABLE_EXTRA_OFFSET (31 * sizeof(void*))

/* ---- Roots and classes --------------------------------------------------- */

/* The group main, where user objects live. */
ZELMAR_API ZelmarObject* ZelmarMainObject(void);
/* The group pre of the preprocessor's symbols. */
ZELMAR_API ZelmarObject* ZelmarPreprozessorObject(void);
/* The standard library group std. */
ZELMAR_API ZelmarObject* ZelmarStandardLibrary(void);
/* The class group integer. */
ZELMAR_API ZelmarObject* ZelmarIntegerClass(void);
/* The class group float. */
ZELMAR_API ZelmarObject* ZelmarFloatClass(void);
/* The class group quad. */
ZELMAR_API ZelmarObject* ZelmarQuadClass(void);
/* The class group double. */
ZELMAR_API ZelmarObject* ZelmarDoubleClass(void);
/* The class group bool. */
ZELMAR_API ZelmarObject* ZelmarBoolClass(void);
/* The class group string. */
ZELMAR_API ZelmarObject* ZelmarStringClass(void);
/* The class group pointer. */
ZELMAR_API ZelmarObject* ZelmarPointerClass(void);
/* The class group object. */
ZELMAR_API ZelmarObject* ZelmarObjectClass(void);

/* ---- The running native function ----------------------------------------- */

/* The value the running method works on (this), or 0. */
ZELMAR_API ZelmarValue* ZelmarThis(void);
/* The data of this. */
ZELMAR_API void* ZelmarMemory(void);
/* For a this whose data is a group: that group's table address (as ZelmarGetVirtualTable). */
ZELMAR_API void* ZelmarTable(void);

/* ---- Errors and execution ------------------------------------------------ */

/* 1 while an error is pending. */
ZELMAR_API int32_t ZelmarError(void);
/* The pending error's lines (CR LF between them); reading clears the error. */
ZELMAR_API const char* ZelmarErrorMessage_(void);
/* Raises an error with a message line (empty: only the flag); returns 0. */
ZELMAR_API int32_t ZelmarRaiseError(const char* message);
/* Runs the first statement of the text; its value, or 0 when lexing failed. */
ZELMAR_API ZelmarValue* ZelmarExecute(const char* text);
/* Runs the first statement and converts its value to a 32-bit integer. */
ZELMAR_API int32_t ZelmarExecuteI(const char* text);
/* Runs the first statement and converts its value to a single. */
ZELMAR_API float ZelmarExecuteF(const char* text);
/* Runs the first statement and converts its value to a 64-bit integer. */
ZELMAR_API int64_t ZelmarExecuteQ(const char* text);
/* Runs the first statement and converts its value to a double. */
ZELMAR_API double ZelmarExecuteD(const char* text);
/* Runs the first statement and converts its value to text. */
ZELMAR_API const char* ZelmarExecuteS_(const char* text);
/* Runs every statement of the text; the last value, or 0 when lexing failed. */
ZELMAR_API ZelmarValue* ZelmarExecuteCommands(const char* text);
/* Runs a source or token file (.zrt); 1 when it was found and read. */
ZELMAR_API int32_t ZelmarExecuteFile(const char* path);

/* ---- Reading and changing values ----------------------------------------- */

/* The value's class group. */
ZELMAR_API ZelmarObject* ZelmarValueClass(ZelmarValue* value);
/* The value's data. */
ZELMAR_API void* ZelmarValueMemory(ZelmarValue* value);
/* The value converted to a 32-bit integer. */
ZELMAR_API int32_t ZelmarValueI(ZelmarValue* value);
/* The value converted to a single. */
ZELMAR_API float ZelmarValueF(ZelmarValue* value);
/* The value converted to a 64-bit integer. */
ZELMAR_API int64_t ZelmarValueQ(ZelmarValue* value);
/* The value converted to a double. */
ZELMAR_API double ZelmarValueD(ZelmarValue* value);
/* The value converted to a truth word (0 or 1). */
ZELMAR_API int32_t ZelmarValueB(ZelmarValue* value);
/* The value converted to text. */
ZELMAR_API const char* ZelmarValueS_(ZelmarValue* value);
/* The object a value refers to. */
ZELMAR_API ZelmarObject* ZelmarValueP(ZelmarValue* value);
/* The value's scope flags (ZELMAR_SCOPE_*). */
ZELMAR_API int32_t ZelmarValueScope(ZelmarValue* value);
/* Replaces the value's scope flags; returns 0. Bits other than ZELMAR_SCOPE_*,
   and a change of the reference or object flag, or of the builtin flag of a
   value with the object flag, are refused with an error: those flags say
   whether the value owns its data. */
ZELMAR_API int32_t ZelmarSetValueScope(ZelmarValue* value, int32_t flags);
/* Adds scope flags to the value's, refused as ZelmarSetValueScope; returns 0. */
ZELMAR_API int32_t ZelmarAddValueScope(ZelmarValue* value, int32_t flags);
/* Assigns source to target through target's class; returns 0. */
ZELMAR_API int32_t ZelmarSetValue(ZelmarValue* target, ZelmarValue* source);
/* Applies operator index (ZELMAR_OP_*) to left and right; the result or 0. */
ZELMAR_API ZelmarValue* ZelmarOperateValue(int32_t op, ZelmarValue* left, ZelmarValue* right);
/* A persistent copy of the value, or 0 with an error pending. */
ZELMAR_API ZelmarValue* ZelmarDuplicateValue(ZelmarValue* value);
/* A temporary copy of the value, or 0 with an error pending. */
ZELMAR_API ZelmarValue* ZelmarPushDuplicatedValue(ZelmarValue* value);

/* ---- Creating values ------------------------------------------------------- */
/* Create*: persistent values the host owns until a variable or queue does.
   Push*: temporaries of the running call, the usual result of a native routine. */

/* A persistent integer. */
ZELMAR_API ZelmarValue* ZelmarCreateIValue(int32_t i);
/* A persistent single. */
ZELMAR_API ZelmarValue* ZelmarCreateFValue(float f);
/* A persistent 64-bit integer. */
ZELMAR_API ZelmarValue* ZelmarCreateQValue(int64_t q);
/* A persistent double. */
ZELMAR_API ZelmarValue* ZelmarCreateDValue(double d);
/* A persistent bool holding the word b unchanged. */
ZELMAR_API ZelmarValue* ZelmarCreateBValue(int32_t b);
/* A persistent string holding a copy of the text. */
ZELMAR_API ZelmarValue* ZelmarCreateSValue(const char* text);
/* A persistent empty queue. */
ZELMAR_API ZelmarValue* ZelmarCreateQueueValue(void);
/* A persistent pointer to the object. */
ZELMAR_API ZelmarValue* ZelmarCreatePValue(ZelmarObject* object);
/* A persistent reference sharing the value's data. */
ZELMAR_API ZelmarValue* ZelmarCreateReferenceValue(ZelmarValue* value);
/* A temporary integer. */
ZELMAR_API ZelmarValue* ZelmarPushIValue(int32_t i);
/* A temporary single. */
ZELMAR_API ZelmarValue* ZelmarPushFValue(float f);
/* A temporary 64-bit integer. */
ZELMAR_API ZelmarValue* ZelmarPushQValue(int64_t q);
/* A temporary double. */
ZELMAR_API ZelmarValue* ZelmarPushDValue(double d);
/* A temporary bool holding the word b unchanged. */
ZELMAR_API ZelmarValue* ZelmarPushBValue(int32_t b);
/* A temporary string holding a copy of the text. */
ZELMAR_API ZelmarValue* ZelmarPushSValue(const char* text);
/* A temporary empty queue. */
ZELMAR_API ZelmarValue* ZelmarPushQueueValue(void);
/* A temporary pointer to the object. */
ZELMAR_API ZelmarValue* ZelmarPushPValue(ZelmarObject* object);
/* A temporary reference sharing the value's data. */
ZELMAR_API ZelmarValue* ZelmarPushReferenceValue(ZelmarValue* value);

/* ---- Arguments of the running function ------------------------------------ */
/* Each pop takes the first argument (never freeing it) and returns 1, or
   returns 0 and stores nothing when the queue is empty. */

/* Number of arguments left in the queue. */
ZELMAR_API int32_t ZelmarArgumentCount(void);
/* Pops the first argument's value record itself. */
ZELMAR_API int32_t ZelmarPopValueAddress(ZelmarValue** out);
/* Pops the first argument converted to a 32-bit integer. */
ZELMAR_API int32_t ZelmarPopIValue(int32_t* out);
/* Pops the first argument converted to a single. */
ZELMAR_API int32_t ZelmarPopFValue(float* out);
/* Pops the first argument converted to a 64-bit integer. */
ZELMAR_API int32_t ZelmarPopQValue(int64_t* out);
/* Pops the first argument converted to a double. */
ZELMAR_API int32_t ZelmarPopDValue(double* out);
/* Pops the first argument converted to a truth word. */
ZELMAR_API int32_t ZelmarPopBValue(int32_t* out);
/* Pops the first argument as text, handed to the string callback with user. */
ZELMAR_API int32_t ZelmarPopSValue(int32_t user);
/* Pops the first argument converted to an object. */
ZELMAR_API int32_t ZelmarPopPValue(ZelmarObject** out);
/* Pops the first argument and assigns it to the variable's value. Refused
   with an error (0, nothing popped) while an argument lies among the items of
   the variable's value: the assignment would free it. */
ZELMAR_API int32_t ZelmarPopVariable(ZelmarObject* variable);

/* ---- Items of queues -------------------------------------------------------- */

/* Number of items of a queue value. */
ZELMAR_API int32_t ZelmarItemCount(ZelmarValue* queue);
/* The first item of a queue value, or 0. */
ZELMAR_API ZelmarItem* ZelmarFirstItem(ZelmarValue* queue);
/* The last item of a queue value, or 0. */
ZELMAR_API ZelmarItem* ZelmarLastItem(ZelmarValue* queue);
/* The following item, or 0 at the end. */
ZELMAR_API ZelmarItem* ZelmarNextItem(ZelmarItem* item);
/* The preceding item, or 0 at the start. */
ZELMAR_API ZelmarItem* ZelmarPreviousItem(ZelmarItem* item);
/* The value an item holds. */
ZELMAR_API ZelmarValue* ZelmarItemValue(ZelmarItem* item);
/* Removes every item and frees every value; returns 0. */
ZELMAR_API int32_t ZelmarClearQueue(ZelmarValue* queue);
/* Appends a persistent value, which the queue then owns; returns 0. Only a
   created value the host still owns is taken: a temporary, a variable's value
   or a value given to a queue before is refused with an error, as is a value
   that is or holds the queue itself, and a target that is no queue ("The host
   gave a value that is not a queue."). */
ZELMAR_API int32_t ZelmarAppendItem(ZelmarValue* queue, ZelmarValue* element);
/* Puts a persistent value in front, as ZelmarAppendItem; returns 0. */
ZELMAR_API int32_t ZelmarPrependItem(ZelmarValue* queue, ZelmarValue* element);
/* Removes the item and frees its value; returns 0. */
ZELMAR_API int32_t ZelmarDeleteItem(ZelmarValue* queue, ZelmarItem* item);

/* ---- Groups ----------------------------------------------------------------- */

/* A new group under parent (0: detached). */
ZELMAR_API ZelmarObject* ZelmarCreateGroup(const char* name, ZelmarObject* parent);
/* Number of children of a group. */
ZELMAR_API int32_t ZelmarChildCount(ZelmarObject* group);
/* The first child of a group, or 0. */
ZELMAR_API ZelmarObject* ZelmarFirstChild(ZelmarObject* group);
/* The last child of a group, or 0. */
ZELMAR_API ZelmarObject* ZelmarLastChild(ZelmarObject* group);
/* A detached class group "value" with n zero-filled extra bytes for the host. */
ZELMAR_API ZelmarObject* ZelmarCreateVirtualTable(int32_t n);
/* The address of the group's slot 5; see ZELMAR_TABLE_EXTRA_OFFSET. */
ZELMAR_API void* ZelmarGetVirtualTable(ZelmarObject* group);

/* ---- Functions and calls ---------------------------------------------------- */

/* A native function under parent; a special-method name fills the parent's slot.
   Without a routine nothing is made and the result is 0. */
ZELMAR_API ZelmarObject* ZelmarCreateFunction(const char* name, ZelmarNativeRoutine routine, ZelmarObject* parent);
/* Calls a function with an argument list (0: the caller's queue) and this; the
   list is released when the call ends (its values are not); the result, or 0
   with an error pending. */
ZELMAR_API ZelmarValue* ZelmarCall(ZelmarObject* function, ZelmarList* arguments, ZelmarValue* self);
/* A new argument list holding the value. */
ZELMAR_API ZelmarList* ZelmarArguments1(ZelmarValue* value);
/* A new argument list holding first, then second. */
ZELMAR_API ZelmarList* ZelmarArguments2(ZelmarValue* first, ZelmarValue* second);

/* ---- Variables -------------------------------------------------------------- */
/* The readers and setters act on the value's data directly, without looking at
   its class: use the member that fits the variable. */

/* A variable holding a new integer. */
ZELMAR_API ZelmarObject* ZelmarCreateIVariable(const char* name, int32_t i, ZelmarObject* parent);
/* A variable holding a new single. */
ZELMAR_API ZelmarObject* ZelmarCreateFVariable(const char* name, float f, ZelmarObject* parent);
/* A variable holding a new 64-bit integer. */
ZELMAR_API ZelmarObject* ZelmarCreateQVariable(const char* name, int64_t q, ZelmarObject* parent);
/* A variable holding a new double. */
ZELMAR_API ZelmarObject* ZelmarCreateDVariable(const char* name, double d, ZelmarObject* parent);
/* A variable holding a new bool. */
ZELMAR_API ZelmarObject* ZelmarCreateBVariable(const char* name, int32_t b, ZelmarObject* parent);
/* A variable holding a new string with a copy of the text. */
ZELMAR_API ZelmarObject* ZelmarCreateSVariable(const char* name, const char* text, ZelmarObject* parent);
/* A variable holding a new pointer to the object. */
ZELMAR_API ZelmarObject* ZelmarCreatePVariable(const char* name, ZelmarObject* object, ZelmarObject* parent);
/* A variable holding a data-less variant reference. */
ZELMAR_API ZelmarObject* ZelmarCreateVVariable(const char* name, ZelmarObject* parent);
/* The variable's value record. */
ZELMAR_API ZelmarValue* ZelmarVariableValue(ZelmarObject* variable);
/* The data of the variable's value. */
ZELMAR_API void* ZelmarVariableMemory(ZelmarObject* variable);
/* The first 4 bytes of the data as a 32-bit integer. */
ZELMAR_API int32_t ZelmarVariableI(ZelmarObject* variable);
/* The first 4 bytes of the data as a single. */
ZELMAR_API float ZelmarVariableF(ZelmarObject* variable);
/* The first 8 bytes of the data as a 64-bit integer. */
ZELMAR_API int64_t ZelmarVariableQ(ZelmarObject* variable);
/* The first 8 bytes of the data as a double. */
ZELMAR_API double ZelmarVariableD(ZelmarObject* variable);
/* The first 4 bytes of the data as a truth word. */
ZELMAR_API int32_t ZelmarVariableB(ZelmarObject* variable);
/* The text of a string variable. */
ZELMAR_API const char* ZelmarVariableS_(ZelmarObject* variable);
/* The data itself (for a pointer variable: the object). */
ZELMAR_API void* ZelmarVariableP(ZelmarObject* variable);
/* Writes a 32-bit integer into the data; returns 0. */
ZELMAR_API int32_t ZelmarSetIVariable(ZelmarObject* variable, int32_t i);
/* Writes a single into the data; returns 0. */
ZELMAR_API int32_t ZelmarSetFVariable(ZelmarObject* variable, float f);
/* Writes a 64-bit integer into the data; returns 0. */
ZELMAR_API int32_t ZelmarSetQVariable(ZelmarObject* variable, int64_t q);
/* Writes a double into the data; returns 0. */
ZELMAR_API int32_t ZelmarSetDVariable(ZelmarObject* variable, double d);
/* Writes a truth word into the data; returns 0. */
ZELMAR_API int32_t ZelmarSetBVariable(ZelmarObject* variable, int32_t b);
/* Gives a string variable a copy of the text; returns 0. */
ZELMAR_API int32_t ZelmarSetSVariable(ZelmarObject* variable, const char* text);
/* Makes p the data (the old data is not freed); returns 0. */
ZELMAR_API int32_t ZelmarSetPVariable(ZelmarObject* variable, ZelmarObject* p);

/* ---- Objects ---------------------------------------------------------------- */

/* The object's name. */
ZELMAR_API const char* ZelmarObjectName_(ZelmarObject* object);
/* Gives the object a copy of name; slots are left alone; returns 0. */
ZELMAR_API int32_t ZelmarRenameObject(ZelmarObject* object, const char* name);
/* The next child of the same parent, or 0. */
ZELMAR_API ZelmarObject* ZelmarNextObject(ZelmarObject* object);
/* The previous child of the same parent, or 0. */
ZELMAR_API ZelmarObject* ZelmarPreviousObject(ZelmarObject* object);
/* The first child of group named exactly name, or 0 (also for a group that is
   0 or no group). */
ZELMAR_API ZelmarObject* ZelmarFindObject(ZelmarObject* group, const char* name);
/* Creates the objects of a descriptor table under group; the address past the
   table. A function entry whose routine is 0 makes nothing: 0 with an error. */
ZELMAR_API const void* ZelmarExtractObject(ZelmarObject* group, const void* table);
/* Frees the object, its subtree, and takes it out of its parent; returns 0.
   Refused with the error "The object is in use and can not be deleted" for
   main, pre, std and the class groups, and while the object or a function
   inside it runs, or running code works in it or holds its value. */
ZELMAR_API int32_t ZelmarFreeObject(ZelmarObject* object);

/* ---- Console and callback --------------------------------------------------- */

/* Runs the interactive Console-IDE until the user leaves it; returns 0. */
ZELMAR_API int32_t ZelmarOpenConsoleIDE(void);
/* Writes one marked console line of a kind (ZELMAR_LINE_*); returns 0. */
ZELMAR_API int32_t ZelmarOutput(int32_t kind, const char* text, int32_t indent);
/* Reads one console line after a marked prompt. */
ZELMAR_API const char* ZelmarInput_(int32_t kind, const char* prompt, int32_t indent);
/* Sets the routine that receives ZelmarPopSValue's texts (0: none); returns 0. */
ZELMAR_API int32_t ZelmarSetStringCallback(ZelmarStringCallback callback);
/* The host function table: ZELMAR_FUNCTION_TABLE_SIZE routines in fixed order. */
ZELMAR_API const ZelmarRoutine* ZelmarFunctionTable(void);

/* Texts returned by the *_ exports stay valid until the next such call. */

/* ==== Beyond the 125: exports that are not in the host function table ====== */

/* ---- How long what a host gets lives ------------------------------------- */

/* Objects live until they are freed (ZelmarFreeObject, or with their group).
   A variable's value lives as long as the variable holds it; an item's value
   as long as its queue holds the item. Texts returned by the *_ exports stay
   valid until the next such call.
   Created values (ZelmarCreate*Value, ZelmarDuplicateValue) are the host's
   until it frees them (ZelmarFreeValue) or gives them to a queue.
   Everything else a host gets outside any run is a temporary: the values it
   pushes (ZelmarPush*Value, ZelmarPushDuplicatedValue) and the results of the
   top-level runs: ZelmarCall, ZelmarExecute, ZelmarExecuteCommands and
   ZelmarOperateValue (the other ZelmarExecute* forms and ZelmarExecuteFile are
   top-level runs too). A temporary lives until the end of the next top-level
   run, so that it can be that run's argument or operand; the run then frees
   every temporary that was there when it began, but for the value it gives
   back. A host that keeps a temporary longer copies it with
   ZelmarDuplicateValue. So a host that calls in a loop keeps flat memory.
   Inside a native routine (a script is running) nothing is a top-level run:
   what the routine pushes or gets back lives until the statement that called
   it ends. */

/* Frees a value the host created (ZelmarCreate*Value, ZelmarDuplicateValue)
   and has not given to a queue; returns 1. Any other value is refused with
   the error "The host gave a value to free that is not its own." and 0. A
   value that running code or a reference still reads is freed when they are
   done with it. */
ZELMAR_API int32_t ZelmarFreeValue(ZelmarValue* value);
/* Frees every temporary the host got outside a run (pushed values and
   results), at once; returns 1. From a native routine (while a script runs)
   it is refused with the error "Temporaries can only be released outside a
   run." and 0. */
ZELMAR_API int32_t ZelmarReleaseTemporaries(void);

/* ---- Processor faults ------------------------------------------------------ */

/* At load the library handles SIGSEGV, SIGBUS, SIGFPE and SIGILL, each only
   when it is still at its default action (a host's or a sanitizer's own
   handler stays): it prints "Error: " and the fault's description on standard
   error, then lets the signal end the process as it would have without the
   library (the same status, a core dump where they are enabled).
   ZelmarSetFaultReports(0) puts the default action back wherever the
   library's handler is still installed; 1 installs it again for the signals
   at their default. Returns 1 when a handler of the library was installed. */
ZELMAR_API int32_t ZelmarSetFaultReports(int32_t on);

/* ---- A script's arguments and exit status -------------------------------- */

/* Makes std\system\arguments a queue of copies of the count texts (0 or a
   null list: an empty queue), as the zelmar program does with the words
   after the script's name; returns 1, or 0 with an error while running code
   holds the queue. */
ZELMAR_API int32_t ZelmarSetArguments(int32_t count, const char* const* texts);
/* The status a script asked for with std\system\exit (which ends its run as
   "end" does; the library never ends the host's process), or -1 when none
   did. */
ZELMAR_API int32_t ZelmarExitStatus(void);

/* ---- Where the last error happened --------------------------------------- */

/* The message text stays exactly as ZelmarErrorMessage_ gives it; the places
   are kept beside it from the moment an error starts until the next one
   starts, so they can be read after the message. Place 0 is the failing
   statement; each further place is a call (one for every "In function:" line
   of the message), an include, or the bracket a wrong closing one did not
   match, innermost first. */
#define ZELMAR_PLACE_STATEMENT 0
#define ZELMAR_PLACE_CALL 1
#define ZELMAR_PLACE_INCLUDE 2
#define ZELMAR_PLACE_OPENING 3

/* How many places the last error has; 0 when no error was raised yet. */
ZELMAR_API int32_t ZelmarErrorPlaceCount(void);
/* The kind of place index (ZELMAR_PLACE_*), or -1 for an index out of range. */
ZELMAR_API int32_t ZelmarErrorPlaceKind(int32_t index);
/* The source of place index: a script's path as it was given, "<text>" for a
   text a host ran, "<execute>" for a text run by execute, "<console>" for a
   statement typed in; "" when it is not known (a call made by a host). */
ZELMAR_API const char* ZelmarErrorPlaceSource_(int32_t index);
/* The line of place index, 1 for the first; 0 when not known (a token file
   keeps no lines). */
ZELMAR_API int32_t ZelmarErrorPlaceLine(int32_t index);
/* What the place left: the path of the function called, the file included or
   the opening bracket; "" for the failing statement. */
ZELMAR_API const char* ZelmarErrorPlaceName_(int32_t index);
/* All places as the console prints them after the message, one per line
   ("  at rules.zs:12 calling \"check\""), joined by CR LF. */
ZELMAR_API const char* ZelmarErrorTrace_(void);

/* ---- Sandbox --------------------------------------------------------------- */

/* What scripts may not reach. Each bit refuses one kind of service; a script
   (or a line typed in the Console-IDE) that asks for a refused one gets the
   error "Refused in the sandbox: " and what it asked (for instance: opening
   the file "/etc/hostname"), which ends its statement like any error. Console
   output and input stay, and so do the host's own calls (ZelmarExecuteFile
   reads and runs its file, the host's native functions do what they do);
   a refused std function is refused whoever calls it, ZelmarCall too, and an
   #include is refused in every text lexed, the host's included. */
/* fileStream: open, create, _def with a name, and every read and write (also
   on a stream opened before); the Console-IDE's html command. */
#define ZELMAR_SANDBOX_FILES 0x01
/* program:open and program:_def; the Console-IDE's execute and compile. */
#define ZELMAR_SANDBOX_PROGRAMS 0x02
/* import of plug-ins (the functions of those imported before stay, but for
   those ZELMAR_SANDBOX_SYSTEM refuses). */
#define ZELMAR_SANDBOX_PLUGINS 0x04
/* executeFile (execFile): source and token files. */
#define ZELMAR_SANDBOX_EXECUTE_FILE 0x08
/* #include (#inc) of the preprocessor, wherever the text is lexed. While
   any service is refused, an include that names a pipe, a socket or a
   device (which could block the lexer for ever) is refused too. */
#define ZELMAR_SANDBOX_INCLUDES 0x10
/* system\message and system\input; the file boxes of the Console-IDE's
   execute, compile, html and tutorial commands, and its style window. */
#define ZELMAR_SANDBOX_DIALOGS 0x20
/* Handing a document to the desktop's opener (the html command's page). */
#define ZELMAR_SANDBOX_DOCUMENTS 0x40
/* The process's surroundings: the environment variables, the working folder
   and the process id, which the os plug-in gives. Every function made by a
   plug-in that reaches outside the process is refused ("calling" and its
   path, such as: calling "os\env"), also when it was imported before the
   sandbox was set. A plug-in says that it reaches outside by exporting the
   data symbol `const int ZelmarReachesOutside = 1;`: the functions it makes
   while it starts (GetConnected, InitLibrary) are then marked. */
#define ZELMAR_SANDBOX_SYSTEM 0x80
#define ZELMAR_SANDBOX_ALL 0xFF

/* Refuses the services of flags for the rest of the process, until called
   again (0 allows everything again; bits outside ZELMAR_SANDBOX_ALL are
   ignored, so -1 refuses all); returns the flags refused before. Costs
   nothing while scripts run: only the refused services ask. */
ZELMAR_API int32_t ZelmarSetSandbox(int32_t flags);

/* ---- Limits and interrupt ------------------------------------------------ */

/* A run is what the host starts while no script is running: ZelmarExecute
   and its typed forms, ZelmarExecuteCommands, ZelmarExecuteFile, ZelmarCall
   (and the other exports that call script code, such as ZelmarOperateValue),
   a statement typed in the Console-IDE. Code the run starts in turn (execute,
   executeFile, a host's native routine calling back in) is part of it and
   shares its budgets. At the start of every run the statement count, the
   clock and the memory mark start anew, from the limits set then (a change
   made while a run goes on is for the next one). 0 or less sets no limit,
   the state at load.

   A budget that runs out ends the run with its error, read as every error is
   (ZelmarError, ZelmarErrorMessage_); every statement that would still run in
   the same run (a _del while values are freed, a native routine that read
   the error and calls back in) ends with it again, so no code of the run can
   go on. The next run starts normally. */

/* At most `statements` statements per run (every statement at every level:
   a loop's body each pass, a function's body each call); the next one ends
   the run with "Statement limit reached: " + the limit + " statements". */
ZELMAR_API void ZelmarSetStatementLimit(int64_t statements);
/* At most `milliseconds` of wall-clock time (the monotonic clock) per run,
   looked at before statements (about once a millisecond, whatever a statement
   costs) and where the run pauses: std\system\wait (and beep) ends at the
   budget. Ends the run with "Time limit reached: " + the limit + " ms". A
   single statement that never returns to the evaluator (a long sort without
   script code in it, a blocking read) is not cut short. */
ZELMAR_API void ZelmarSetTimeLimit(int64_t milliseconds);
/* At most `bytes` more memory held by the library during a run than at its
   start: its records, texts and containers, as the system's allocator counts
   them. Passing the line raises "Memory limit reached: " + the limit +
   " bytes" at once, and the run ends at its next step; what it made before
   stays until the host or a later run frees it. An allocation that would
   take the library more than 16 MB past the line is refused, as when memory
   runs out. */
ZELMAR_API void ZelmarSetMemoryLimit(int64_t bytes);
/* At most `calls` calls open at once (scripted functions and methods, blocks
   run, texts executed): one more ends the run with "Recursion too deep: more
   than " + the limit + " calls open at once". Unlike the budgets above it is
   not counted per run but holds while it is set; 0 or less gives back the
   figure at load, 250, which every build holds (the browser's too). Natively
   a host may set more: recursion the thread's stack can not hold still ends
   with "Recursion too deep: the nesting of calls and expressions exhausted
   the stack" instead of a crash. */
ZELMAR_API void ZelmarSetCallLimit(int32_t calls);
/* Asks the running run to end: its next statement ends it with the error
   "Interrupted", a pause (std\system\wait) ends within a tenth of a second.
   Safe to call from a signal handler and from any thread: it sets a lock-free
   flag, allocates nothing and takes no lock. A request made while no run is
   going is dropped when the next run starts. The Console-IDE's Ctrl-C is the
   same request. */
ZELMAR_API void ZelmarInterrupt(void);

/* ---- Shutdown --------------------------------------------------------------- */

/* Frees everything the library made: the object tree (main, std, pre, the
   class groups) with every value, function and token list in it, the values
   the host created and still owns, interned names, the pools and the memory
   reserve, the help index, options and console state, the GUI module and the
   plug-ins loaded by import (closed), the line editor's history, and the
   signal handlers and alternate stack the library installed. Every handle the
   host holds is invalid afterwards, and so is anything a native routine
   keeps of the library. Two things stay the host's to let go of before:
   objects it made detached (parent 0; ZelmarFreeObject) and argument lists
   it made and never handed to ZelmarCall (a call releases its list).
   Returns 1; a second shutdown does nothing and returns 1. Called while a
   script runs (from a native routine, a callback or a plug-in's start) it is
   refused: 0 with the error "The library can not be shut down while a script
   runs.", and nothing is freed.
   The next export after a shutdown starts the library afresh, as at load: a
   new tree, no error pending, no string callback, the options read again.
   A host may so shut down and start again any number of times. What the
   host set stays as it set it: the sandbox, the limits, and whether the
   fault reports are on (the handlers are installed again at the start when
   they were). */
ZELMAR_API int32_t ZelmarShutdown(void);

#ifdef __cplusplus
}
#endif

#endif /* ZELMAR_H */
