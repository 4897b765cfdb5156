// function_table.cpp - the host function table: the exports by fixed index,
// as plug-in libraries receive them.
#include "zelmar.h"

namespace {

template <class F> ZelmarRoutine R(F* routine) { return reinterpret_cast<ZelmarRoutine>(routine); }

// Entries still null, for exports that are not built yet (each becomes
// R(&name) when its export exists):
//   ZelmarExecute, ZelmarExecuteI, ZelmarExecuteF, ZelmarExecuteQ
//   ZelmarExecuteD, ZelmarExecuteS_, ZelmarExecuteCommands, ZelmarExecuteFile
//   ZelmarValueI, ZelmarValueF, ZelmarValueQ, ZelmarValueD
//   ZelmarValueB, ZelmarValueS_, ZelmarValueP, ZelmarOperateValue
//   ZelmarPopIValue, ZelmarPopFValue, ZelmarPopQValue, ZelmarPopDValue
//   ZelmarPopBValue, ZelmarPopSValue, ZelmarPopPValue, ZelmarOpenConsoleIDE
const ZelmarRoutine kFunctionTable[ZELMAR_FUNCTION_TABLE_SIZE] = {
    R(&ZelmarMainObject),  // 0
    R(&ZelmarPreprozessorObject),  // 1
    R(&ZelmarStandardLibrary),  // 2
    R(&ZelmarIntegerClass),  // 3
    R(&ZelmarFloatClass),  // 4
    R(&ZelmarQuadClass),  // 5
    R(&ZelmarDoubleClass),  // 6
    R(&ZelmarBoolClass),  // 7
    R(&ZelmarStringClass),  // 8
    R(&ZelmarPointerClass),  // 9
    R(&ZelmarObjectClass),  // 10
    R(&ZelmarThis),  // 11
    R(&ZelmarMemory),  // 12
    R(&ZelmarTable),  // 13
    R(&ZelmarError),  // 14
    R(&ZelmarErrorMessage_),  // 15
    R(&ZelmarRaiseError),  // 16
    nullptr,  // 17 ZelmarExecute
    nullptr,  // 18 ZelmarExecuteI
    nullptr,  // 19 ZelmarExecuteF
    nullptr,  // 20 ZelmarExecuteQ
    nullptr,  // 21 ZelmarExecuteD
    nullptr,  // 22 ZelmarExecuteS_
    nullptr,  // 23 ZelmarExecuteCommands
    nullptr,  // 24 ZelmarExecuteFile
    R(&ZelmarValueClass),  // 25
    R(&ZelmarValueMemory),  // 26
    nullptr,  // 27 ZelmarValueI
    nullptr,  // 28 ZelmarValueF
    nullptr,  // 29 ZelmarValueQ
    nullptr,  // 30 ZelmarValueD
    nullptr,  // 31 ZelmarValueB
    nullptr,  // 32 ZelmarValueS_
    nullptr,  // 33 ZelmarValueP
    R(&ZelmarValueScope),  // 34
    R(&ZelmarSetValueScope),  // 35
    R(&ZelmarAddValueScope),  // 36
    R(&ZelmarSetValue),  // 37
    nullptr,  // 38 ZelmarOperateValue
    R(&ZelmarDuplicateValue),  // 39
    R(&ZelmarPushDuplicatedValue),  // 40
    R(&ZelmarCreateIValue),  // 41
    R(&ZelmarCreateFValue),  // 42
    R(&ZelmarCreateQValue),  // 43
    R(&ZelmarCreateDValue),  // 44
    R(&ZelmarCreateBValue),  // 45
    R(&ZelmarCreateSValue),  // 46
    R(&ZelmarCreateQueueValue),  // 47
    R(&ZelmarCreatePValue),  // 48
    R(&ZelmarCreateReferenceValue),  // 49
    R(&ZelmarPushIValue),  // 50
    R(&ZelmarPushFValue),  // 51
    R(&ZelmarPushQValue),  // 52
    R(&ZelmarPushDValue),  // 53
    R(&ZelmarPushBValue),  // 54
    R(&ZelmarPushSValue),  // 55
    R(&ZelmarPushQueueValue),  // 56
    R(&ZelmarPushPValue),  // 57
    R(&ZelmarPushReferenceValue),  // 58
    R(&ZelmarArgumentCount),  // 59
    R(&ZelmarPopValueAddress),  // 60
    nullptr,  // 61 ZelmarPopIValue
    nullptr,  // 62 ZelmarPopFValue
    nullptr,  // 63 ZelmarPopQValue
    nullptr,  // 64 ZelmarPopDValue
    nullptr,  // 65 ZelmarPopBValue
    nullptr,  // 66 ZelmarPopSValue
    nullptr,  // 67 ZelmarPopPValue
    R(&ZelmarPopVariable),  // 68
    R(&ZelmarItemCount),  // 69
    R(&ZelmarFirstItem),  // 70
    R(&ZelmarLastItem),  // 71
    R(&ZelmarNextItem),  // 72
    R(&ZelmarPreviousItem),  // 73
    R(&ZelmarItemValue),  // 74
    R(&ZelmarClearQueue),  // 75
    R(&ZelmarAppendItem),  // 76
    R(&ZelmarPrependItem),  // 77
    R(&ZelmarDeleteItem),  // 78
    R(&ZelmarCreateGroup),  // 79
    R(&ZelmarChildCount),  // 80
    R(&ZelmarFirstChild),  // 81
    R(&ZelmarLastChild),  // 82
    R(&ZelmarCreateVirtualTable),  // 83
    R(&ZelmarGetVirtualTable),  // 84
    R(&ZelmarCreateFunction),  // 85
    R(&ZelmarCall),  // 86
    R(&ZelmarArguments1),  // 87
    R(&ZelmarArguments2),  // 88
    R(&ZelmarCreateIVariable),  // 89
    R(&ZelmarCreateFVariable),  // 90
    R(&ZelmarCreateQVariable),  // 91
    R(&ZelmarCreateDVariable),  // 92
    R(&ZelmarCreateBVariable),  // 93
    R(&ZelmarCreateSVariable),  // 94
    R(&ZelmarCreatePVariable),  // 95
    R(&ZelmarCreateVVariable),  // 96
    R(&ZelmarVariableValue),  // 97
    R(&ZelmarVariableMemory),  // 98
    R(&ZelmarVariableI),  // 99
    R(&ZelmarVariableF),  // 100
    R(&ZelmarVariableQ),  // 101
    R(&ZelmarVariableD),  // 102
    R(&ZelmarVariableB),  // 103
    R(&ZelmarVariableS_),  // 104
    R(&ZelmarVariableP),  // 105
    R(&ZelmarSetIVariable),  // 106
    R(&ZelmarSetFVariable),  // 107
    R(&ZelmarSetQVariable),  // 108
    R(&ZelmarSetDVariable),  // 109
    R(&ZelmarSetBVariable),  // 110
    R(&ZelmarSetSVariable),  // 111
    R(&ZelmarSetPVariable),  // 112
    R(&ZelmarObjectName_),  // 113
    R(&ZelmarRenameObject),  // 114
    R(&ZelmarNextObject),  // 115
    R(&ZelmarPreviousObject),  // 116
    R(&ZelmarFindObject),  // 117
    R(&ZelmarExtractObject),  // 118
    R(&ZelmarFreeObject),  // 119
    nullptr,  // 120 ZelmarOpenConsoleIDE
    R(&ZelmarOutput),  // 121
    R(&ZelmarInput_),  // 122
    R(&ZelmarSetStringCallback),  // 123
};

}  // namespace

extern "C" const ZelmarRoutine* ZelmarFunctionTable(void) { return kFunctionTable; }
