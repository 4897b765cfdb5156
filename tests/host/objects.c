/* objects.c - a C host driving the object model through the exports only. */
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* Persistent values a test is done with go here; clearing it frees them. */
static ZelmarValue* bin;

/* Hands the value over to the queue, so it goes in once and is not freed by hand as well. The
   pointer stays readable until main clears the queue after the last test. */
static void Discard(ZelmarValue* value) { ZelmarAppendItem(bin, value); }

/* Reads the first four bytes of the value's data without looking at its class. The value must have
   data: a void value or an empty variant has a null address here. */
static int32_t IntAt(ZelmarValue* value) { return *(int32_t*)ZelmarValueMemory(value); }

/* Checks the tree as the library sets it up, before any test adds to it. */
static void StandingTree(void) {
  ZelmarObject* main_ = ZelmarMainObject();
  ZelmarObject* std_ = ZelmarStandardLibrary();
  ZelmarObject* mainAlias = ZelmarFindObject(main_, "main");
  ZelmarObject* stdAlias = ZelmarFindObject(main_, "std");
  ZelmarObject* pre = ZelmarFindObject(std_, "pre");
  ZelmarObject* integer = ZelmarFindObject(std_, "integer");
  ZelmarObject* arg = ZelmarFindObject(std_, "arg");
  CHECK(mainAlias && stdAlias && pre && integer && arg);
  /* Leaves before a null lookup is used as a parent or asked for its table further down. */
  if (!mainAlias || !stdAlias || !pre || !integer || !arg) return;
  CHECK(ZelmarFindObject(arg, "count") != 0);
  CHECK(ZelmarFindObject(ZelmarFindObject(std_, "argument"), "count") != 0);

  /* An alias is the same group under another name: same children, same table. */
  CHECK(ZelmarChildCount(mainAlias) == ZelmarChildCount(main_));
  /* The tables are compared, not the handles, because an alias is an object with its own name in
     the tree. */
  CHECK(ZelmarGetVirtualTable(stdAlias) == ZelmarGetVirtualTable(std_));
  CHECK(ZelmarGetVirtualTable(pre) == ZelmarGetVirtualTable(ZelmarPreprozessorObject()));

  /* std\integer is the class of every integer value. */
  ZelmarValue* five = ZelmarCreateIValue(5);
  CHECK(ZelmarValueClass(five) == ZelmarIntegerClass());
  /* The value's class is the very object the getter gives, while the entry found in std is matched
     through its table. */
  CHECK(ZelmarGetVirtualTable(integer) == ZelmarGetVirtualTable(ZelmarValueClass(five)));
  Discard(five);

  /* The class getters give the class groups by name. */
  struct {
    ZelmarObject* (*get)(void);
    const char* name;
  } classes[] = {{ZelmarIntegerClass, "integer"}, {ZelmarFloatClass, "float"},  {ZelmarQuadClass, "quad"},
                 {ZelmarDoubleClass, "double"},   {ZelmarBoolClass, "bool"},    {ZelmarStringClass, "string"},
                 {ZelmarPointerClass, "pointer"}, {ZelmarObjectClass, "object"}};
  for (size_t i = 0; i < sizeof classes / sizeof classes[0]; ++i) {
    /* Each class is checked both ways: the getter's object carries the name, and looking that name
       up in std leads to the same table. */
    CHECK_TEXT(ZelmarObjectName_(classes[i].get()), classes[i].name);
    CHECK(ZelmarGetVirtualTable(ZelmarFindObject(std_, classes[i].name)) == ZelmarGetVirtualTable(classes[i].get()));
  }
  CHECK_TEXT(ZelmarObjectName_(ZelmarPreprozessorObject()), "pre");
  CHECK(ZelmarFindObject(ZelmarPreprozessorObject(), "pi") != 0);
  /* An unknown name gives null and leaves no error behind; Errors runs next and starts by checking
     that nothing is pending. */
  CHECK(ZelmarFindObject(main_, "nothing by this name") == 0);
}

/* Messages raised before a read are kept in order and joined by a line end, so "a" and "b" come
   back as one text. Reading takes the text and clears the flag, and a read with nothing pending
   gives an empty text, not null. */
static void Errors(void) {
  CHECK(ZelmarError() == 0);
  CHECK(ZelmarRaiseError("a") == 0);
  CHECK(ZelmarRaiseError("b") == 0);
  CHECK(ZelmarError() == 1);
  CHECK_TEXT(ZelmarErrorMessage_(), "a\r\nb");
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(ZelmarErrorMessage_(), "");

  /* An error with an empty message still counts as pending. A host therefore has to ask
     ZelmarError first, as the text alone looks the same as no error. */
  ZelmarRaiseError("");
  CHECK(ZelmarError() == 1);
  CHECK_TEXT(ZelmarErrorMessage_(), "");
  CHECK(ZelmarError() == 0);
}

static void GroupsAndChildren(void) {
  ZelmarObject* main_ = ZelmarMainObject();
  /* Main already has children, its aliases among them, so later counts are measured from this
     figure. */
  int32_t before = ZelmarChildCount(main_);
  ZelmarObject* g = ZelmarCreateGroup("hostGroup", main_);
  CHECK(ZelmarChildCount(main_) == before + 1);
  /* A new object goes to the end of its parent's children. */
  CHECK(ZelmarLastChild(main_) == g);
  CHECK(ZelmarFindObject(main_, "hostGroup") == g);
  CHECK(ZelmarFirstChild(g) == 0 && ZelmarLastChild(g) == 0 && ZelmarChildCount(g) == 0);

  ZelmarObject* a = ZelmarCreateGroup("a", g);
  ZelmarObject* b = ZelmarCreateIVariable("b", 2, g);
  ZelmarObject* c = ZelmarCreateGroup("c", g);
  ZelmarCreateGroup("inner", c);
  /* Counts direct children: "inner" lies in c, so the figure is 3 and not 4. */
  CHECK(ZelmarChildCount(g) == 3);
  CHECK(ZelmarFirstChild(g) == a && ZelmarLastChild(g) == c);
  CHECK(ZelmarNextObject(a) == b && ZelmarNextObject(b) == c && ZelmarNextObject(c) == 0);
  CHECK(ZelmarPreviousObject(c) == b && ZelmarPreviousObject(a) == 0);

  CHECK(ZelmarRenameObject(b, "bee") == 0);
  CHECK_TEXT(ZelmarObjectName_(b), "bee");
  CHECK(ZelmarFindObject(g, "b") == 0 && ZelmarFindObject(g, "bee") == b);
  CHECK(ZelmarNextObject(a) == b); /* renaming keeps the place */

  /* Freeing the middle child joins its neighbours, a and c, to each other. The handle b is dead
     from here on. */
  CHECK(ZelmarFreeObject(b) == 0);
  CHECK(ZelmarChildCount(g) == 2 && ZelmarNextObject(a) == c && ZelmarPreviousObject(c) == a);
  CHECK(ZelmarFindObject(g, "bee") == 0);

  /* A null parent makes an object outside the tree. Main's count stays at one more than before,
     for hostGroup alone, and nothing else frees this group, so the test does. */
  ZelmarObject* detached = ZelmarCreateGroup("detached", 0);
  CHECK(ZelmarNextObject(detached) == 0 && ZelmarPreviousObject(detached) == 0);
  CHECK(ZelmarChildCount(main_) == before + 1);
  ZelmarFreeObject(detached);

  ZelmarFreeObject(g); /* with its subtree */
  CHECK(ZelmarChildCount(main_) == before);
  CHECK(ZelmarFindObject(main_, "hostGroup") == 0);
}

/* Each kind of variable is made, read, set and read again. The group has no parent, so short names
   such as "i" and "f" never reach main, and freeing it at the end takes the eight variables along. */
static void Variables(void) {
  ZelmarObject* g = ZelmarCreateGroup("vars", 0);
  ZelmarObject* i = ZelmarCreateIVariable("i", -7, g);
  ZelmarObject* f = ZelmarCreateFVariable("f", 1.5f, g);
  /* The number does not fit in 32 bits, so a cut on the way in or out would show. */
  ZelmarObject* q = ZelmarCreateQVariable("q", INT64_C(-5000000000), g);
  ZelmarObject* d = ZelmarCreateDVariable("d", 2.25, g);
  ZelmarObject* b = ZelmarCreateBVariable("b", 5, g);
  ZelmarObject* s = ZelmarCreateSVariable("s", "text", g);
  /* The variable points to the group it lives in, which gives an address to compare with. */
  ZelmarObject* p = ZelmarCreatePVariable("p", g, g);
  ZelmarObject* v = ZelmarCreateVVariable("v", g);
  CHECK(ZelmarChildCount(g) == 8);
  CHECK(ZelmarFindObject(g, "s") == s);

  CHECK(ZelmarVariableI(i) == -7);
  CHECK(ZelmarVariableF(f) == 1.5f);
  CHECK(ZelmarVariableQ(q) == INT64_C(-5000000000));
  CHECK(ZelmarVariableD(d) == 2.25);
  CHECK(ZelmarVariableB(b) == 5); /* the word is stored unchanged */
  CHECK_TEXT(ZelmarVariableS_(s), "text");
  CHECK(ZelmarVariableP(p) == (void*)g);

  struct {
    ZelmarObject* variable;
    ZelmarObject* cls;
  } classes[] = {{i, ZelmarIntegerClass()}, {f, ZelmarFloatClass()}, {q, ZelmarQuadClass()},
                 {d, ZelmarDoubleClass()},  {b, ZelmarBoolClass()},  {s, ZelmarStringClass()},
                 {p, ZelmarPointerClass()}};
  for (size_t k = 0; k < sizeof classes / sizeof classes[0]; ++k) {
    ZelmarValue* value = ZelmarVariableValue(classes[k].variable);
    CHECK(ZelmarValueClass(value) == classes[k].cls);
    /* The variable has no storage apart from its value: both calls give the same address. */
    CHECK(ZelmarVariableMemory(classes[k].variable) == ZelmarValueMemory(value));
    /* Tests the one flag with a mask, as a scope word can hold others beside it; a created pointer
       value, for one, also has the object flag. */
    CHECK(ZelmarValueScope(value) & ZELMAR_SCOPE_BUILTIN);
  }

  CHECK(ZelmarSetIVariable(i, 41) == 0 && ZelmarVariableI(i) == 41);
  /* The fractions used here are exact in binary, so comparing with == is sound. */
  CHECK(ZelmarSetFVariable(f, -0.25f) == 0 && ZelmarVariableF(f) == -0.25f);
  CHECK(ZelmarSetQVariable(q, INT64_C(1) << 40) == 0 && ZelmarVariableQ(q) == INT64_C(1) << 40);
  /* 1e300 is beyond the range of a float, so a detour through one would come back as infinity. */
  CHECK(ZelmarSetDVariable(d, 1e300) == 0 && ZelmarVariableD(d) == 1e300);
  CHECK(ZelmarSetBVariable(b, 0) == 0 && ZelmarVariableB(b) == 0);
  /* The new text has 23 characters against the 4 of "text", so the old space cannot simply be
     written over. */
  CHECK(ZelmarSetSVariable(s, "longer text than before") == 0);
  CHECK_TEXT(ZelmarVariableS_(s), "longer text than before");
  CHECK(ZelmarSetPVariable(p, ZelmarMainObject()) == 0 && ZelmarVariableP(p) == ZelmarMainObject());

  /* No conversion: the double's low 32 bits come back as they are. */
  double number = 1234.5678;
  int32_t low;
  /* Copying the bytes avoids reading a double through an int pointer, which C does not allow. The
     first four bytes are the low half on a little-endian machine. */
  memcpy(&low, &number, sizeof low);
  ZelmarSetDVariable(d, number);
  CHECK(ZelmarVariableI(d) == low);

  /* The V variable holds a data-less variant reference. */
  ZelmarValue* vv = ZelmarVariableValue(v);
  /* The scope is the reference flag alone, without the builtin flag the typed variables have. */
  CHECK(ZelmarValueScope(vv) == ZELMAR_SCOPE_REFERENCE);
  CHECK(ZelmarVariableMemory(v) == 0);
  CHECK(ZelmarVariableI(v) == 0); /* nothing to read */

  ZelmarFreeObject(g);
}

static void Values(void) {
  struct {
    ZelmarValue* value;
    ZelmarObject* cls;
    int32_t scope;
  } made[] = {
      {ZelmarCreateIValue(1), ZelmarIntegerClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreateFValue(1), ZelmarFloatClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreateQValue(1), ZelmarQuadClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreateDValue(1), ZelmarDoubleClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreateBValue(1), ZelmarBoolClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreateSValue("x"), ZelmarStringClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarCreatePValue(ZelmarMainObject()), ZelmarPointerClass(), ZELMAR_SCOPE_BUILTIN | ZELMAR_SCOPE_OBJECT},
      {ZelmarPushIValue(1), ZelmarIntegerClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushFValue(1), ZelmarFloatClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushQValue(1), ZelmarQuadClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushDValue(1), ZelmarDoubleClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushBValue(1), ZelmarBoolClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushSValue("x"), ZelmarStringClass(), ZELMAR_SCOPE_BUILTIN},
      {ZelmarPushPValue(ZelmarMainObject()), ZelmarPointerClass(),
       ZELMAR_SCOPE_BUILTIN | ZELMAR_SCOPE_OBJECT | ZELMAR_SCOPE_REFERENCE},
  };
  /* The first seven entries are created values, which the host has to free; the seven after them
     are pushed temporaries and stay out of the bin. The order of the table matters for this split
     and for the index used after the loop. */
  size_t persistent = 7;
  for (size_t k = 0; k < sizeof made / sizeof made[0]; ++k) {
    CHECK(ZelmarValueClass(made[k].value) == made[k].cls);
    CHECK(ZelmarValueScope(made[k].value) == made[k].scope);
    if (k < persistent) Discard(made[k].value);
  }
  /* Entry 6 is the created pointer value. Its data address is the object itself, not a cell
     holding the object's address. The value is already in the bin, but can be read because the bin
     is not cleared yet. */
  CHECK(ZelmarValueMemory(made[6].value) == (void*)ZelmarMainObject());

  /* Queues are made empty. */
  ZelmarValue* queue = ZelmarCreateQueueValue();
  ZelmarValue* temporaryQueue = ZelmarPushQueueValue();
  CHECK(ZelmarItemCount(queue) == 0 && ZelmarItemCount(temporaryQueue) == 0);
  CHECK(ZelmarFirstItem(queue) == 0 && ZelmarLastItem(queue) == 0);
  Discard(queue);

  /* A reference shares the data and adds the reference flag. */
  ZelmarValue* seven = ZelmarCreateIValue(7);
  /* Both kinds of reference are made from the same value, one for the host to free and one
     temporary. */
  ZelmarValue* reference = ZelmarCreateReferenceValue(seven);
  ZelmarValue* temporaryReference = ZelmarPushReferenceValue(seven);
  CHECK(ZelmarValueMemory(reference) == ZelmarValueMemory(seven));
  CHECK(ZelmarValueMemory(temporaryReference) == ZelmarValueMemory(seven));
  CHECK(ZelmarValueScope(reference) == (ZELMAR_SCOPE_BUILTIN | ZELMAR_SCOPE_REFERENCE));
  CHECK(ZelmarValueClass(reference) == ZelmarIntegerClass());

  /* Scope words are read, replaced and ORed. */
  ZelmarValue* scoped = ZelmarCreateIValue(0);
  /* Adding keeps the flags already there, so builtin and literal are both set; the replacement two
     lines on drops the literal flag again. */
  CHECK(ZelmarAddValueScope(scoped, ZELMAR_SCOPE_LITERAL) == 0);
  CHECK(ZelmarValueScope(scoped) == (ZELMAR_SCOPE_BUILTIN | ZELMAR_SCOPE_LITERAL));
  CHECK(ZelmarSetValueScope(scoped, ZELMAR_SCOPE_BUILTIN) == 0);
  CHECK(ZelmarValueScope(scoped) == ZELMAR_SCOPE_BUILTIN);

  /* Assigning and duplicating go through the class. */
  CHECK(ZelmarSetValue(scoped, seven) == 0);
  CHECK(ZelmarError() == 0 && IntAt(scoped) == 7);
  ZelmarValue* copy = ZelmarDuplicateValue(seven);
  ZelmarValue* temporaryCopy = ZelmarPushDuplicatedValue(seven);
  CHECK(copy && temporaryCopy && ZelmarError() == 0);
  if (copy && temporaryCopy) {
    /* The copy has its own data, so a later change to one does not show in the other. */
    CHECK(copy != seven && ZelmarValueMemory(copy) != ZelmarValueMemory(seven));
    CHECK(ZelmarValueClass(copy) == ZelmarIntegerClass() && IntAt(copy) == 7);
    CHECK(IntAt(temporaryCopy) == 7);
    /* Only the created copy goes into the bin; the pushed one is a temporary. */
    Discard(copy);
  }
  Discard(reference); /* freeing a reference leaves the data alone */
  Discard(scoped);
  Discard(seven);
}

static void QueueItems(void) {
  ZelmarValue* queue = ZelmarCreateQueueValue();
  ZelmarValue* one = ZelmarCreateIValue(1);
  ZelmarValue* two = ZelmarCreateIValue(2);
  ZelmarValue* front = ZelmarCreateIValue(3);
  CHECK(ZelmarAppendItem(queue, one) == 0);
  CHECK(ZelmarAppendItem(queue, two) == 0);
  CHECK(ZelmarPrependItem(queue, front) == 0);
  CHECK(ZelmarItemCount(queue) == 3);

  /* Two appends and one prepend give the order 3, 1, 2. The checks walk it from both ends, and a
     step past either end gives null. */
  ZelmarItem* first = ZelmarFirstItem(queue);
  CHECK(ZelmarItemValue(first) == front);
  CHECK(ZelmarItemValue(ZelmarNextItem(first)) == one);
  CHECK(ZelmarItemValue(ZelmarLastItem(queue)) == two);
  CHECK(ZelmarPreviousItem(first) == 0 && ZelmarNextItem(ZelmarLastItem(queue)) == 0);
  CHECK(ZelmarPreviousItem(ZelmarLastItem(queue)) == ZelmarNextItem(first));

  /* Takes out the middle item, leaving 3, 2. The neighbour is then looked up afresh from the
     front, which shows that the links were closed. */
  CHECK(ZelmarDeleteItem(queue, ZelmarNextItem(first)) == 0);
  CHECK(ZelmarItemCount(queue) == 2);
  CHECK(ZelmarItemValue(ZelmarNextItem(ZelmarFirstItem(queue))) == two);

  CHECK(ZelmarClearQueue(queue) == 0);
  CHECK(ZelmarItemCount(queue) == 0 && ZelmarFirstItem(queue) == 0 && ZelmarLastItem(queue) == 0);
  ZelmarAppendItem(queue, ZelmarCreateSValue("again")); /* a cleared queue is reusable */
  CHECK(ZelmarItemCount(queue) == 1);

  /* The item exports act on queues only. */
  ZelmarValue* number = ZelmarCreateIValue(9);
  /* Asking a number for its items gives 0 without an error: the text checked below holds the
     append's message alone, and earlier messages would be joined in front of it. */
  CHECK(ZelmarItemCount(number) == 0 && ZelmarFirstItem(number) == 0);
  /* The item is a pushed value, so when the append is refused there is nothing left for the host
     to free. */
  ZelmarAppendItem(number, ZelmarPushIValue(1));
  CHECK(ZelmarError() == 1);
  CHECK_TEXT(ZelmarErrorMessage_(), "The host gave a value that is not a queue.");
  CHECK(IntAt(number) == 9);
  Discard(number);
  Discard(queue);
}

/* What the native routines saw. */
static struct {
  /* The number of arguments left before each of the three pops, and after the last one. A call
     with two arguments gives 2, 1, 0, 0. */
  int32_t counts[4];
  /* What each pop gave back: 1 when it took an argument, 0 when none was left. */
  int32_t pops[4];
  ZelmarValue* popped[3];
  ZelmarValue* self;
  void* memory;
  void* table;
} seen;

/* Pops three times however many arguments came, noting the count and the result at each step, and
   gives the sum of the integers popped. With 10 and 32 it gives 42, and the third pop finds
   nothing. The callers read the notes from seen once the call is over. */
static ZelmarValue* CountingRoutine(void) {
  /* An address no real value can have; finding it still in a cell proves that the pop did not
     write there. */
  ZelmarValue* sentinel = (ZelmarValue*)&seen;
  int32_t sum = 0;
  for (int k = 0; k < 3; ++k) {
    seen.counts[k] = ZelmarArgumentCount();
    seen.popped[k] = sentinel;
    seen.pops[k] = ZelmarPopValueAddress(&seen.popped[k]);
    /* After an empty pop the cell still holds the sentinel, which must not be read as a value. */
    if (seen.pops[k]) sum += IntAt(seen.popped[k]);
  }
  seen.counts[3] = ZelmarArgumentCount();
  seen.self = ZelmarThis();
  seen.memory = ZelmarMemory();
  seen.table = ZelmarTable();
  return ZelmarPushIValue(sum);
}

static ZelmarValue* NothingRoutine(void) { return 0; }

/* Raising an error does not leave the C function, so the routine returns by itself. */
static ZelmarValue* FailingRoutine(void) {
  ZelmarRaiseError("boom");
  return 0;
}

/* Native routines take no C parameters, so the variable to fill is passed here. It has to be set
   before PoppingRoutine runs. */
static ZelmarObject* popTarget;

/* Pops twice for a call with one argument: the second pop gives 0 and leaves the variable as the
   first one set it. */
static ZelmarValue* PoppingRoutine(void) {
  seen.pops[0] = ZelmarPopVariable(popTarget);
  seen.pops[1] = ZelmarPopVariable(popTarget);
  return 0;
}

static void FunctionsAndCalls(void) {
  /* The group's name also shows up in the path that the failure's message gives further down. */
  ZelmarObject* g = ZelmarCreateGroup("hostFns", ZelmarMainObject());
  ZelmarObject* counting = ZelmarCreateFunction("counting", CountingRoutine, g);
  ZelmarValue* a = ZelmarCreateIValue(10);
  ZelmarValue* b = ZelmarCreateIValue(32);

  /* Cleared before the call, so that notes from an earlier one cannot satisfy the checks. */
  memset(&seen, 0, sizeof seen);
  ZelmarValue* self = ZelmarCreateSValue("me");
  ZelmarValue* result = ZelmarCall(counting, ZelmarArguments2(a, b), self);
  CHECK(result != 0 && ZelmarError() == 0);
  if (result) CHECK(IntAt(result) == 42);
  CHECK(seen.counts[0] == 2 && seen.counts[1] == 1 && seen.counts[2] == 0 && seen.counts[3] == 0);
  CHECK(seen.pops[0] == 1 && seen.pops[1] == 1 && seen.pops[2] == 0);
  /* Arguments are popped in the order they were given, and the routine sees the host's own values,
     not copies. */
  CHECK(seen.popped[0] == a && seen.popped[1] == b);
  CHECK(seen.popped[2] == (ZelmarValue*)&seen); /* an empty pop leaves the cell alone */
  CHECK(seen.self == self && seen.memory == ZelmarValueMemory(self));
  CHECK(IntAt(a) == 10 && IntAt(b) == 32); /* arguments are not freed by the call */

  memset(&seen, 0, sizeof seen);
  result = ZelmarCall(counting, ZelmarArguments1(b), 0);
  CHECK(result && IntAt(result) == 32 && seen.counts[0] == 1 && seen.self == 0);
  /* Without a this value there is neither data nor a table, and both calls give null. */
  CHECK(seen.memory == 0 && seen.table == 0);

  /* this whose data is a group: ZelmarTable gives that group's table. */
  ZelmarObject* table = ZelmarCreateVirtualTable(8);
  memset(&seen, 0, sizeof seen);
  /* The call has no arguments. The pointer value's data is the group, so the routine finds a table
     here, unlike in the call above. */
  ZelmarCall(counting, 0, ZelmarPushPValue(table));
  CHECK(seen.table != 0 && seen.table == ZelmarGetVirtualTable(table));
  ZelmarFreeObject(table);

  /* No result: the void value. */
  ZelmarObject* nothing = ZelmarCreateFunction("nothing", NothingRoutine, g);
  result = ZelmarCall(nothing, 0, 0);
  /* The void value is a real pointer without data, so a host can tell it from the null of a failed
     call. */
  CHECK(result != 0 && ZelmarValueMemory(result) == 0 && ZelmarError() == 0);

  /* A failure comes back as 0 with the function's line after the message. */
  ZelmarObject* failing = ZelmarCreateFunction("fail", FailingRoutine, g);
  CHECK(ZelmarCall(failing, ZelmarArguments1(a), 0) == 0);
  CHECK(ZelmarError() == 1);
  CHECK_TEXT(ZelmarErrorMessage_(), "boom\r\nIn function: \"hostFns\\fail\"");

  /* ZelmarPopVariable copies the argument into the variable's value. */
  popTarget = ZelmarCreateIVariable("target", 0, g);
  ZelmarObject* popping = ZelmarCreateFunction("popping", PoppingRoutine, g);
  memset(&seen, 0, sizeof seen);
  ZelmarCall(popping, ZelmarArguments1(b), 0);
  CHECK(seen.pops[0] == 1 && seen.pops[1] == 0);
  CHECK(ZelmarVariableI(popTarget) == 32 && ZelmarVariableValue(popTarget) != b);

  /* A special-method name puts the function into its parent's slot. */
  ZelmarObject* cls = ZelmarCreateVirtualTable(0);
  ZelmarObject* fSet = ZelmarCreateFunction("_fSet", NothingRoutine, cls);
  ZelmarObject* add = ZelmarCreateFunction("_add", NothingRoutine, cls);
  /* The address given is that of slot 5, so index k holds slot k + 5. */
  ZelmarObject** slots = (ZelmarObject**)ZelmarGetVirtualTable(cls);
  CHECK(slots[0] == fSet && slots[1] == add); /* slots 5 and 6 */
  ZelmarRenameObject(add, "plain");           /* renaming leaves the slot alone */
  CHECK(slots[1] == add);
  ZelmarFreeObject(cls);

  Discard(self);
  Discard(a);
  Discard(b);
  /* Frees the functions and the variable too; popTarget is a dead handle from here on. */
  ZelmarFreeObject(g);
}

/* The table's address starts at slot 5, and the host's extra bytes follow at a fixed distance from
   it. The test fills those bytes and then sets the last slot, to show that neither part runs into
   the other. */
static void VirtualTables(void) {
  ZelmarObject* table = ZelmarCreateVirtualTable(16);
  CHECK_TEXT(ZelmarObjectName_(table), "value");
  CHECK(ZelmarChildCount(table) == 0 && ZelmarNextObject(table) == 0);
  unsigned char* slot5 = (unsigned char*)ZelmarGetVirtualTable(table);
  CHECK(slot5 != 0);
  if (!slot5) return;
  unsigned char* extra = slot5 + ZELMAR_TABLE_EXTRA_OFFSET;
  int zero = 1;
  /* The extra bytes asked for come zeroed. */
  for (int k = 0; k < 16; ++k) zero = zero && extra[k] == 0;
  CHECK(zero);
  memset(extra, 0xAB, 16); /* the host's own bytes */
  ZelmarObject* method = ZelmarCreateFunction("_fileWrite", NothingRoutine, table);
  /* Index 30 is slot 35, counting from slot 5. */
  CHECK(((ZelmarObject**)slot5)[30] == method); /* slot 35, the last one */
  /* The first and last of the 16 bytes still hold the pattern, so storing the method did not spill
     over. */
  CHECK(extra[0] == 0xAB && extra[15] == 0xAB);
  CHECK(ZelmarGetVirtualTable(ZelmarFindObject(table, "_fileWrite")) == 0); /* not a group */
  ZelmarFreeObject(table);
}

/* Builds a packed table byte by byte, lets ZelmarExtractObject make the objects under a group of
   its own, and then looks them up and calls one. The lengths copied for names include the closing
   zero. */
static void DescriptorTable(void) {
  ZelmarNativeRoutine routine = CountingRoutine;
  unsigned char table[64];
  size_t n = 0;
  table[n++] = 1; /* group "lib" */
  memcpy(table + n, "lib", 4), n += 4;
  table[n++] = 2; /* function "fn", alias "f" */
  memcpy(table + n, "fn", 3), n += 3;
  /* Nothing in the table is padded: the address lands at offset 9, where a pointer store would be
     misaligned, so it is copied as bytes. The same holds for the integer below. */
  memcpy(table + n, &routine, sizeof routine), n += sizeof routine;
  memcpy(table + n, "f", 2), n += 2;
  table[n++] = 3; /* integer constant "k" = -2 */
  memcpy(table + n, "k", 2), n += 2;
  table[n++] = 0;
  int32_t k = -2;
  memcpy(table + n, &k, 4), n += 4;
  table[n++] = 0;                    /* end of lib's entries */
  memcpy(table + n, "l", 2), n += 2; /* alias of lib */
  table[n++] = 0;

  ZelmarObject* host = ZelmarCreateGroup("host", 0);
  const void* end = ZelmarExtractObject(host, table);
  /* The call gives the address just past the last byte it read, so this shows that the table was
     used up exactly, without stopping short or reading on. */
  CHECK(end == table + n);
  ZelmarObject* lib = ZelmarFindObject(host, "lib");
  CHECK(lib && ZelmarNextObject(lib) == ZelmarFindObject(host, "l"));
  if (lib) {
    /* An alias counts as a child: fn, f and k make three. */
    CHECK(ZelmarChildCount(lib) == 3);
    CHECK(ZelmarVariableI(ZelmarFindObject(lib, "k")) == -2);
    memset(&seen, 0, sizeof seen);
    /* Calling through the alias reaches the same native routine as the name would. */
    ZelmarValue* result = ZelmarCall(ZelmarFindObject(lib, "f"), ZelmarArguments1(ZelmarPushIValue(5)), 0);
    CHECK(result && IntAt(result) == 5 && seen.counts[0] == 1);
  }
  ZelmarFreeObject(host);
}

/* Pins exports to their indexes, as a host that takes routines from the table finds them by
   position alone. The casts give the functions the table's common type and serve for comparing,
   not for calling. */
static void FunctionTable(void) {
  const ZelmarRoutine* table = ZelmarFunctionTable();
  CHECK(table != 0);
  if (!table) return;
  CHECK(table[0] == (ZelmarRoutine)ZelmarMainObject);
  CHECK(table[16] == (ZelmarRoutine)ZelmarRaiseError);
  CHECK(table[86] == (ZelmarRoutine)ZelmarCall);
  CHECK(table[117] == (ZelmarRoutine)ZelmarFindObject);
  CHECK(table[121] == (ZelmarRoutine)ZelmarOutput);
  CHECK(table[122] == (ZelmarRoutine)ZelmarInput_);
  CHECK(table[123] == (ZelmarRoutine)ZelmarSetStringCallback);
  CHECK(ZelmarSetStringCallback(0) == 0);
  /* No export appears twice. */
  int repeated = 0;
  /* Compares each pair once. Empty entries are left out, since two of them would otherwise count
     as a repeat. */
  for (int i = 0; i < ZELMAR_FUNCTION_TABLE_SIZE; ++i)
    for (int j = i + 1; j < ZELMAR_FUNCTION_TABLE_SIZE; ++j) repeated += table[i] && table[i] == table[j];
  CHECK(repeated == 0);
}

int main(void) {
  /* Made before the first test, because Discard appends to it. It is itself a temporary and lasts
     to the end because nothing in this program releases temporaries. */
  bin = ZelmarPushQueueValue();
  StandingTree();
  Errors();
  GroupsAndChildren();
  Variables();
  Values();
  QueueItems();
  FunctionsAndCalls();
  VirtualTables();
  DescriptorTable();
  FunctionTable();
  /* Comes after the last test, as some values are still read after being discarded. */
  ZelmarClearQueue(bin);
  /* Catches an error that a test left unread or that freeing the values raised. */
  CHECK(ZelmarError() == 0);
  return CHECK_RESULT();
}
