/* null_handles.c - a C host handing 0 where a value, item or object belongs:
   readers give 0 or the empty text, writers do nothing, calls and copies fail
   with an error; nothing faults. */
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* Null handles go to the exports in four rounds: values, queue items, objects with their
   variables, and calls. Two answers are told apart: a quiet 0 with no error pending, and a 0 with
   a message. The pending error is shared by all rounds, so a message is read out before a later
   check expects none. The routine here returns its argument count, which shows how many arguments
   of a list really arrived. */
static ZelmarValue* Routine(void) { return ZelmarPushIValue(ZelmarArgumentCount()); }

static void Values(void) {
  ZelmarValue* one = ZelmarCreateIValue(1);
  CHECK(ZelmarValueClass(0) == 0 && ZelmarValueMemory(0) == 0 && ZelmarValueScope(0) == 0);
  CHECK(ZelmarValueI(0) == 0 && ZelmarValueF(0) == 0 && ZelmarValueQ(0) == 0);
  CHECK(ZelmarValueD(0) == 0 && ZelmarValueB(0) == 0 && ZelmarValueP(0) == 0);
  CHECK_TEXT(ZelmarValueS_(0), "");
  CHECK(ZelmarSetValueScope(0, 1) == 0 && ZelmarAddValueScope(0, 1) == 0);
  /* Assigning from null must leave the target alone, so one still reads 1. */
  CHECK(ZelmarSetValue(0, one) == 0 && ZelmarSetValue(one, 0) == 0 && ZelmarValueI(one) == 1);
  CHECK(ZelmarCreateReferenceValue(0) == 0 && ZelmarPushReferenceValue(0) == 0);
  /* An error stays pending until its message is read, so this single check covers all the calls
     above. */
  CHECK(ZelmarError() == 0);

  ZelmarValue* (*copies[])(ZelmarValue*) = {ZelmarDuplicateValue, ZelmarPushDuplicatedValue};
  for (int k = 0; k < 2; ++k) {
    /* The message is read in each round; left pending, it would be joined with the next one and
       the text comparison would fail. */
    CHECK(copies[k](0) == 0 && ZelmarError() == 1);
    CHECK_TEXT(ZelmarErrorMessage_(), "The host gave no value.");
  }
  /* The queue takes over the persistent value, and clearing the queue frees it. */
  ZelmarValue* bin = ZelmarPushQueueValue();
  ZelmarAppendItem(bin, one);
  ZelmarClearQueue(bin);
}

static void Items(void) {
  ZelmarValue* queue = ZelmarCreateQueueValue();
  CHECK(ZelmarItemCount(0) == 0 && ZelmarFirstItem(0) == 0 && ZelmarLastItem(0) == 0);
  CHECK(ZelmarNextItem(0) == 0 && ZelmarPreviousItem(0) == 0 && ZelmarItemValue(0) == 0);
  CHECK(ZelmarClearQueue(0) == 0 && ZelmarDeleteItem(0, 0) == 0 && ZelmarDeleteItem(queue, 0) == 0);
  ZelmarValue* element = ZelmarCreateIValue(2);
  /* A refused element is not taken over, so the same one can still be appended to a real queue
     below. */
  CHECK(ZelmarAppendItem(0, element) == 0 && ZelmarPrependItem(0, element) == 0);
  CHECK(ZelmarAppendItem(queue, 0) == 0 && ZelmarPrependItem(queue, 0) == 0);
  CHECK(ZelmarItemCount(queue) == 0); /* the element stayed the host's */
  ZelmarAppendItem(queue, element);
  ZelmarValue* bin = ZelmarPushQueueValue();
  /* The element belongs to queue by now, so only queue itself is handed over. */
  ZelmarAppendItem(bin, queue);
  ZelmarClearQueue(bin);
  CHECK(ZelmarError() == 0);
}

static void Objects(void) {
  /* With no parent the group hangs nowhere in the tree, so the test has to free it itself. */
  ZelmarObject* g = ZelmarCreateGroup("nulls", 0);
  ZelmarObject* number = ZelmarCreateIVariable("number", 5, g);
  CHECK(ZelmarChildCount(0) == 0 && ZelmarFirstChild(0) == 0 && ZelmarLastChild(0) == 0);
  CHECK(ZelmarGetVirtualTable(0) == 0);
  CHECK(ZelmarChildCount(number) == 0 && ZelmarFirstChild(number) == 0); /* not a group */
  CHECK_TEXT(ZelmarObjectName_(0), "");
  CHECK(ZelmarRenameObject(0, "x") == 0 && ZelmarNextObject(0) == 0 && ZelmarPreviousObject(0) == 0);
  CHECK(ZelmarFindObject(0, "x") == 0 && ZelmarFindObject(g, 0) == 0);
  /* A null descriptor adds nothing: number stays the only child. */
  CHECK(ZelmarExtractObject(g, 0) == 0 && ZelmarChildCount(g) == 1);
  CHECK(ZelmarFreeObject(0) == 0);

  /* Variables: 0 or a group where a variable belongs. */
  ZelmarObject* notVariables[] = {0, g};
  /* The first round passes null, the second a real object of the wrong kind. Neither may raise an
     error or change g or its child, which is checked after the loop. */
  for (int k = 0; k < 2; ++k) {
    ZelmarObject* v = notVariables[k];
    CHECK(ZelmarVariableValue(v) == 0 && ZelmarVariableMemory(v) == 0 && ZelmarVariableP(v) == 0);
    CHECK(ZelmarVariableI(v) == 0 && ZelmarVariableF(v) == 0 && ZelmarVariableQ(v) == 0);
    CHECK(ZelmarVariableD(v) == 0 && ZelmarVariableB(v) == 0);
    CHECK_TEXT(ZelmarVariableS_(v), "");
    CHECK(ZelmarSetIVariable(v, 1) == 0 && ZelmarSetFVariable(v, 1) == 0 && ZelmarSetQVariable(v, 1) == 0);
    CHECK(ZelmarSetDVariable(v, 1) == 0 && ZelmarSetBVariable(v, 1) == 0);
    CHECK(ZelmarSetSVariable(v, "a") == 0 && ZelmarSetPVariable(v, g) == 0);
  }
  CHECK(ZelmarChildCount(g) == 1 && ZelmarVariableI(number) == 5);
  ZelmarFreeObject(g);
  CHECK(ZelmarError() == 0);
}

static void Calls(void) {
  ZelmarObject* g = ZelmarCreateGroup("nullCalls", 0);
  /* A null routine makes no object. It leaves no message either, or the exact text expected in the
     loop below would not match. */
  CHECK(ZelmarCreateFunction("none", 0, g) == 0 && ZelmarChildCount(g) == 0);
  ZelmarObject* number = ZelmarCreateIVariable("number", 5, g);
  ZelmarObject* notFunctions[] = {0, g, number};
  for (int k = 0; k < 3; ++k) {
    CHECK(ZelmarCall(notFunctions[k], ZelmarArguments1(ZelmarPushIValue(1)), 0) == 0);
    CHECK(ZelmarError() == 1);
    CHECK_TEXT(ZelmarErrorMessage_(), "The host gave no function to call.");
  }
  ZelmarObject* routine = ZelmarCreateFunction("routine", Routine, g);
  /* Null values are left out of argument lists. */
  ZelmarValue* one = ZelmarPushIValue(1);
  CHECK(ZelmarValueI(ZelmarCall(routine, ZelmarArguments2(0, 0), 0)) == 0);
  /* The null is dropped rather than counted, so the routine sees 1 argument; the same value given
     twice counts as 2. */
  CHECK(ZelmarValueI(ZelmarCall(routine, ZelmarArguments2(0, one), 0)) == 1);
  CHECK(ZelmarValueI(ZelmarCall(routine, ZelmarArguments1(0), 0)) == 0);
  CHECK(ZelmarValueI(ZelmarCall(routine, ZelmarArguments2(one, one), 0)) == 2);
  CHECK(ZelmarError() == 0);
  ZelmarFreeObject(g);
}

/* Returns the pop's own result, so the script sees 0 although one argument is waiting. */
static ZelmarValue* PopIntoNothing(void) { return ZelmarPushIValue(ZelmarPopVariable(0)); }

int main(void) {
  Values();
  Items();
  Objects();
  Calls();
  /* A pop into no variable takes nothing. */
  ZelmarCreateFunction("popIntoNothing", PopIntoNothing, ZelmarMainObject());
  CHECK(ZelmarExecuteI("popIntoNothing(1)") == 0 && ZelmarError() == 0);
  /* Null texts read as empty ones. */
  CHECK(ZelmarExecute(0) != 0 && ZelmarExecuteFile(0) == 0);
  /* Reads out what the failed file run may have left pending. */
  ZelmarErrorMessage_();
  return CHECK_RESULT();
}
