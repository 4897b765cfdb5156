/* careless_values.c - a C host misusing values: giving a queue what is not
   the host's to give, making scope flags lie, and popping into the variable
   that holds the arguments. Each ends in an error, never a fault. */
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

static ZelmarValue* bin; /* frees what the host gives it */

static int FailedWith(const char* first) {
  if (!ZelmarError()) return 0;
  const char* text = ZelmarErrorMessage_();
  size_t n = strlen(first);
  return strncmp(text, first, n) == 0 && (text[n] == 0 || text[n] == '\r');
}

/* ---- Giving queues what the host does not own --------------------------- */

static const char* kNotOwned = "The host gave a queue a value that is not its own.";
static const char* kHoldsItself = "A queue can not hold itself.";
static const char* kNotAQueue = "The host gave a value that is not a queue.";

typedef int32_t (*Give)(ZelmarValue* queue, ZelmarValue* element);

static void GivingQueues(void) {
  Give gives[] = {ZelmarAppendItem, ZelmarPrependItem};
  ZelmarObject* variable = ZelmarCreateIVariable("held", 4, ZelmarMainObject());
  for (int k = 0; k < 2; ++k) {
    Give give = gives[k];
    ZelmarValue* queue = ZelmarCreateQueueValue();
    ZelmarValue* other = ZelmarCreateQueueValue();
    ZelmarValue* one = ZelmarCreateIValue(1);
    ZelmarValue* number = ZelmarCreateIValue(5);
    give(queue, one);
    CHECK(!ZelmarError() && ZelmarItemCount(queue) == 1);
    struct {
      ZelmarValue* target;
      ZelmarValue* element;
      const char* message;
    } cases[] = {
        {queue, one, kNotOwned},                           /* twice into one queue */
        {other, one, kNotOwned},                           /* into a second queue */
        {queue, ZelmarPushIValue(2), kNotOwned},           /* a temporary */
        {queue, ZelmarVariableValue(variable), kNotOwned}, /* a variable's own value */
        {queue, queue, kHoldsItself},
        {number, number, kNotAQueue}, /* no queue at all */
    };
    for (size_t m = 0; m < sizeof cases / sizeof cases[0]; ++m) {
      CHECK(give(cases[m].target, cases[m].element) == 0);
      CHECK(FailedWith(cases[m].message));
    }
    CHECK(ZelmarItemCount(queue) == 1 && ZelmarItemCount(other) == 0);
    /* An item is deleted only from its own queue. */
    CHECK(ZelmarDeleteItem(other, ZelmarFirstItem(queue)) == 0);
    CHECK(FailedWith("The host gave an item that is not the queue's."));
    CHECK(ZelmarItemCount(queue) == 1 && ZelmarItemValue(ZelmarFirstItem(queue)) == one);
    /* A queue inside a queue that would hold the outer one. */
    give(other, queue);
    CHECK(!ZelmarError() && ZelmarItemCount(other) == 1);
    ZelmarValue* outer = ZelmarCreateQueueValue();
    give(outer, other);
    give(queue, outer);
    CHECK(FailedWith(kHoldsItself));
    /* A reference may be held by what it names: it owns nothing. */
    give(queue, ZelmarCreateReferenceValue(outer));
    CHECK(!ZelmarError() && ZelmarItemCount(queue) == 2);
    give(bin, outer);
    CHECK(!ZelmarError());
    give(bin, number); /* refused as no queue, it is still the host's */
    CHECK(!ZelmarError() && ZelmarItemCount(bin) >= 1);
  }
  ZelmarClearQueue(bin);
  CHECK(ZelmarVariableI(variable) == 4);
  ZelmarFreeObject(variable);
  CHECK(!ZelmarError());
}

/* ---- Scope flags -------------------------------------------------------- */

typedef int32_t (*Scope)(ZelmarValue* value, int32_t flags);

static void ScopeFlags(void) {
  const char* kUndefined = "The host gave scope flags that are not defined.";
  const char* kOwnership = "The host can not change whether a value owns its data.";
  ZelmarValue* seven = ZelmarCreateIValue(7);
  ZelmarValue* reference = ZelmarCreateReferenceValue(seven);
  ZelmarValue* pointer = ZelmarCreatePValue(ZelmarMainObject());
  ZelmarValue* text = ZelmarCreateSValue("text");
  const int32_t B = ZELMAR_SCOPE_BUILTIN, R = ZELMAR_SCOPE_REFERENCE, O = ZELMAR_SCOPE_OBJECT;
  struct {
    Scope change;
    ZelmarValue* value;
    int32_t flags;
    const char* message;
  } refused[] = {
      {ZelmarSetValueScope, seven, B | 0x10000, kUndefined}, /* cut to 16 bits before */
      {ZelmarSetValueScope, seven, -1, kUndefined},
      {ZelmarAddValueScope, seven, 0x20, kUndefined},
      {ZelmarSetValueScope, reference, B, kOwnership}, /* its data would be freed twice */
      {ZelmarSetValueScope, seven, B | R, kOwnership}, /* its data would never be freed */
      {ZelmarAddValueScope, text, R, kOwnership},
      {ZelmarAddValueScope, seven, O, kOwnership}, /* an integer read as an object */
      {ZelmarSetValueScope, pointer, B, kOwnership},
      {ZelmarSetValueScope, pointer, O, kOwnership}, /* the value would free main */
  };
  for (size_t k = 0; k < sizeof refused / sizeof refused[0]; ++k) {
    int32_t before = ZelmarValueScope(refused[k].value);
    CHECK(refused[k].change(refused[k].value, refused[k].flags) == 0);
    CHECK(FailedWith(refused[k].message));
    CHECK(ZelmarValueScope(refused[k].value) == before);
  }
  /* The literal flag comes and goes; so does the builtin one of a number. */
  CHECK(ZelmarAddValueScope(seven, ZELMAR_SCOPE_LITERAL) == 0 && !ZelmarError());
  CHECK(ZelmarValueScope(seven) == (B | ZELMAR_SCOPE_LITERAL));
  CHECK(ZelmarSetValueScope(seven, 0) == 0 && !ZelmarError() && ZelmarValueScope(seven) == 0);
  CHECK(ZelmarSetValueScope(seven, B) == 0 && ZelmarAddValueScope(reference, R | B) == 0);
  CHECK(ZelmarSetValueScope(pointer, B | O | ZELMAR_SCOPE_LITERAL) == 0 && !ZelmarError());
  /* Freed as what they are: the reference leaves the data to seven. */
  ZelmarAppendItem(bin, reference);
  ZelmarAppendItem(bin, seven);
  ZelmarAppendItem(bin, pointer);
  ZelmarAppendItem(bin, text);
  ZelmarClearQueue(bin);
  CHECK(!ZelmarError() && ZelmarObjectName_(ZelmarMainObject())[0] != 0);
}

/* ---- Popping into the variable the arguments live in --------------------- */

static ZelmarObject* popTarget;
static int32_t popped;
static int32_t later;

static ZelmarValue* PopIntoTarget(void) {
  popped = ZelmarPopVariable(popTarget);
  later = -1;
  ZelmarPopIValue(&later);
  return 0;
}

static void PoppingIntoArguments(void) {
  const char* kLivesIn = "The variable holds an argument of the call and can not be assigned.";
  ZelmarCreateFunction("popInto", PopIntoTarget, ZelmarMainObject());
  ZelmarExecuteCommands("q = [[1, 2], [3, 4]]\r\nother = [5]");
  popTarget = ZelmarFindObject(ZelmarMainObject(), "q");
  const char* scripts[] = {
      "popInto(other, q[1][0])", /* the next argument is an item of q */
      "popInto(q[1], 0)",        /* the argument itself is */
  };
  for (size_t k = 0; k < sizeof scripts / sizeof scripts[0]; ++k) {
    ZelmarExecuteCommands(scripts[k]);
    int refused = FailedWith(kLivesIn);
    if (!refused) printf("\"%s\" was not refused\n", scripts[k]);
    CHECK(refused && popped == 0);
  }
  CHECK(ZelmarExecuteI("q[0][1] * 10 + q[1][0]") == 23 && !ZelmarError());
  /* Arguments elsewhere are assigned as before. */
  ZelmarExecuteCommands("popInto(other, 6)");
  CHECK(!ZelmarError() && popped == 1 && later == 6);
  CHECK(ZelmarExecuteI("q[0]") == 5 && !ZelmarError());
  ZelmarExecuteCommands("delete q, other, popInto");
  CHECK(!ZelmarError());
}

int main(int argc, char** argv) {
  bin = ZelmarPushQueueValue();
  struct {
    const char* name;
    void (*run)(void);
  } cases[] = {
      {"queues", GivingQueues},
      {"scope", ScopeFlags},
      {"pop", PoppingIntoArguments},
  };
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
    if (argc < 2 || strcmp(argv[1], cases[k].name) == 0) cases[k].run();
  ZelmarClearQueue(bin);
  return CHECK_RESULT();
}
