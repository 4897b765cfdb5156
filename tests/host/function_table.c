/* function_table.c - the host function table holds every export but itself,
   at the index of its place in zelmar.h. */
#include <stdint.h>

#include "check.h"
#include "zelmar.h"

/* The exports in the order zelmar.h declares them; exports_covered.sh checks
   that this list keeps that order. */
static const ZelmarRoutine expected[] = {
      (ZelmarRoutine)ZelmarMainObject,
      (ZelmarRoutine)ZelmarPreprozessorObject,
      (ZelmarRoutine)ZelmarStandardLibrary,
      (ZelmarRoutine)ZelmarIntegerClass,
      (ZelmarRoutine)ZelmarFloatClass,
      (ZelmarRoutine)ZelmarQuadClass,
      (ZelmarRoutine)ZelmarDoubleClass,
      (ZelmarRoutine)ZelmarBoolClass,
      (ZelmarRoutine)ZelmarStringClass,
      (ZelmarRoutine)ZelmarPointerClass,
      (ZelmarRoutine)ZelmarObjectClass,
      (ZelmarRoutine)ZelmarThis,
      (ZelmarRoutine)ZelmarMemory,
      (ZelmarRoutine)ZelmarTable,
      (ZelmarRoutine)ZelmarError,
      (ZelmarRoutine)ZelmarErrorMessage_,
      (ZelmarRoutine)ZelmarRaiseError,
      (ZelmarRoutine)ZelmarExecute,
      (ZelmarRoutine)ZelmarExecuteI,
      (ZelmarRoutine)ZelmarExecuteF,
      (ZelmarRoutine)ZelmarExecuteQ,
      (ZelmarRoutine)ZelmarExecuteD,
      (ZelmarRoutine)ZelmarExecuteS_,
      (ZelmarRoutine)ZelmarExecuteCommands,
      (ZelmarRoutine)ZelmarExecuteFile,
      (ZelmarRoutine)ZelmarValueClass,
      (ZelmarRoutine)ZelmarValueMemory,
      (ZelmarRoutine)ZelmarValueI,
      (ZelmarRoutine)ZelmarValueF,
      (ZelmarRoutine)ZelmarValueQ,
      (ZelmarRoutine)ZelmarValueD,
      (ZelmarRoutine)ZelmarValueB,
      (ZelmarRoutine)ZelmarValueS_,
      (ZelmarRoutine)ZelmarValueP,
      (ZelmarRoutine)ZelmarValueScope,
      (ZelmarRoutine)ZelmarSetValueScope,
      (ZelmarRoutine)ZelmarAddValueScope,
      (ZelmarRoutine)ZelmarSetValue,
      (ZelmarRoutine)ZelmarOperateValue,
      (ZelmarRoutine)ZelmarDuplicateValue,
      (ZelmarRoutine)ZelmarPushDuplicatedValue,
      (ZelmarRoutine)ZelmarCreateIValue,
      (ZelmarRoutine)ZelmarCreateFValue,
      (ZelmarRoutine)ZelmarCreateQValue,
      (ZelmarRoutine)ZelmarCreateDValue,
      (ZelmarRoutine)ZelmarCreateBValue,
      (ZelmarRoutine)ZelmarCreateSValue,
      (ZelmarRoutine)ZelmarCreateQueueValue,
      (ZelmarRoutine)ZelmarCreatePValue,
      (ZelmarRoutine)ZelmarCreateReferenceValue,
      (ZelmarRoutine)ZelmarPushIValue,
      (ZelmarRoutine)ZelmarPushFValue,
      (ZelmarRoutine)ZelmarPushQValue,
      (ZelmarRoutine)ZelmarPushDValue,
      (ZelmarRoutine)ZelmarPushBValue,
      (ZelmarRoutine)ZelmarPushSValue,
      (ZelmarRoutine)ZelmarPushQueueValue,
      (ZelmarRoutine)ZelmarPushPValue,
      (ZelmarRoutine)ZelmarPushReferenceValue,
      (ZelmarRoutine)ZelmarArgumentCount,
      (ZelmarRoutine)ZelmarPopValueAddress,
      (ZelmarRoutine)ZelmarPopIValue,
      (ZelmarRoutine)ZelmarPopFValue,
      (ZelmarRoutine)ZelmarPopQValue,
      (ZelmarRoutine)ZelmarPopDValue,
      (ZelmarRoutine)ZelmarPopBValue,
      (ZelmarRoutine)ZelmarPopSValue,
      (ZelmarRoutine)ZelmarPopPValue,
      (ZelmarRoutine)ZelmarPopVariable,
      (ZelmarRoutine)ZelmarItemCount,
      (ZelmarRoutine)ZelmarFirstItem,
      (ZelmarRoutine)ZelmarLastItem,
      (ZelmarRoutine)ZelmarNextItem,
      (ZelmarRoutine)ZelmarPreviousItem,
      (ZelmarRoutine)ZelmarItemValue,
      (ZelmarRoutine)ZelmarClearQueue,
      (ZelmarRoutine)ZelmarAppendItem,
      (ZelmarRoutine)ZelmarPrependItem,
      (ZelmarRoutine)ZelmarDeleteItem,
      (ZelmarRoutine)ZelmarCreateGroup,
      (ZelmarRoutine)ZelmarChildCount,
      (ZelmarRoutine)ZelmarFirstChild,
      (ZelmarRoutine)ZelmarLastChild,
      (ZelmarRoutine)ZelmarCreateVirtualTable,
      (ZelmarRoutine)ZelmarGetVirtualTable,
      (ZelmarRoutine)ZelmarCreateFunction,
      (ZelmarRoutine)ZelmarCall,
      (ZelmarRoutine)ZelmarArguments1,
      (ZelmarRoutine)ZelmarArguments2,
      (ZelmarRoutine)ZelmarCreateIVariable,
      (ZelmarRoutine)ZelmarCreateFVariable,
      (ZelmarRoutine)ZelmarCreateQVariable,
      (ZelmarRoutine)ZelmarCreateDVariable,
      (ZelmarRoutine)ZelmarCreateBVariable,
      (ZelmarRoutine)ZelmarCreateSVariable,
      (ZelmarRoutine)ZelmarCreatePVariable,
      (ZelmarRoutine)ZelmarCreateVVariable,
      (ZelmarRoutine)ZelmarVariableValue,
      (ZelmarRoutine)ZelmarVariableMemory,
      (ZelmarRoutine)ZelmarVariableI,
      (ZelmarRoutine)ZelmarVariableF,
      (ZelmarRoutine)ZelmarVariableQ,
      (ZelmarRoutine)ZelmarVariableD,
      (ZelmarRoutine)ZelmarVariableB,
      (ZelmarRoutine)ZelmarVariableS_,
      (ZelmarRoutine)ZelmarVariableP,
      (ZelmarRoutine)ZelmarSetIVariable,
      (ZelmarRoutine)ZelmarSetFVariable,
      (ZelmarRoutine)ZelmarSetQVariable,
      (ZelmarRoutine)ZelmarSetDVariable,
      (ZelmarRoutine)ZelmarSetBVariable,
      (ZelmarRoutine)ZelmarSetSVariable,
      (ZelmarRoutine)ZelmarSetPVariable,
      (ZelmarRoutine)ZelmarObjectName_,
      (ZelmarRoutine)ZelmarRenameObject,
      (ZelmarRoutine)ZelmarNextObject,
      (ZelmarRoutine)ZelmarPreviousObject,
      (ZelmarRoutine)ZelmarFindObject,
      (ZelmarRoutine)ZelmarExtractObject,
      (ZelmarRoutine)ZelmarFreeObject,
      0, /* ZelmarOpenConsoleIDE comes with the Console-IDE */
      (ZelmarRoutine)ZelmarOutput,
      (ZelmarRoutine)ZelmarInput_,
      (ZelmarRoutine)ZelmarSetStringCallback,
};

/* Checks the table in three steps: its length, the stability of its address, then entry by entry
   against the list above. Two calls through the table follow, because equal addresses alone do not
   show that a host can use an entry. */
int main(void) {
  /* The array takes its length from its initializers, so a forgotten or doubled line shows here as
     a wrong count instead of being padded with null entries. The loop below walks both arrays up
     to the constant, so the two lengths have to agree. */
  CHECK(sizeof expected / sizeof expected[0] == ZELMAR_FUNCTION_TABLE_SIZE);
  const ZelmarRoutine* table = ZelmarFunctionTable();
  CHECK(table != 0);
  /* CHECK only counts, so the null case needs its own return before the table is indexed. The
     failure was counted just above, so the status is 1. */
  if (!table) return CHECK_RESULT();
  /* Compares the addresses, not the contents: a second call must not build another table. */
  CHECK(ZelmarFunctionTable() == table); /* one table for every caller */
  /* The index is the contract. A host that calls by number would reach the wrong routine if an
     export were inserted in the middle, since the entries after it would all move up by one. */
  for (int i = 0; i < ZELMAR_FUNCTION_TABLE_SIZE; ++i) {
    /* CHECK prints the text of its condition, which reads the same in each round, so the index is
       printed separately. */
    if (table[i] != expected[i]) printf("entry %d is not the export at that place\n", i);
    CHECK(table[i] == expected[i]);
  }

  /* Entries are called like the exports: through the table alone. */
  typedef int32_t (*ExecuteI)(const char*);
  /* ZelmarRoutine is only the common type the entries are stored in. C leaves a call through an
     incompatible function type undefined, so each entry is cast back to its real signature before
     it is called. */
  typedef ZelmarObject* (*Root)(void);
  /* Counting from 0, entry 18 of the list is ZelmarExecuteI. The result 42 shows that the text
     goes in and the number comes out through the cast pointer. */
  CHECK(((ExecuteI)table[18])("6 * 7") == 42);
  /* Entry 0 takes no arguments and returns a handle; it must be the same handle the direct call
     gives. */
  CHECK(((Root)table[0])() == ZelmarMainObject());
  return CHECK_RESULT();
}
