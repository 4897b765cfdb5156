// function_table.cpp - the host function table: the exports by fixed index,
// as plug-in libraries receive them.
#include "zelmar.h"

namespace {

// Gathers the addresses of the library's exports in one constant array, so that a plug-in can
// reach them by number instead of linking to each by name. The helper here casts a routine of
// whatever signature to the one type the array holds, the array fixes which number means which
// routine, and the accessor at the end hands out its address. The cast drops the signature, so a
// caller must cast an entry back to that routine's exact type before calling it. Nothing is
// written after initialization, so calls need no order among themselves.
template <class F> ZelmarRoutine R(F* routine) { return reinterpret_cast<ZelmarRoutine>(routine); }

// An entry's position is its index, and plug-ins already built rely on it; the numbers at the
// right are only comments the compiler does not check. A routine inserted before ZelmarSetValue
// would move that from 37 to 38, and a plug-in calling 38 for ZelmarOperateValue would then reach
// the wrong routine with the wrong arguments, with no compile error since the cast hides the
// types. So add new routines at the end, the next at index 124, and raise
// ZELMAR_FUNCTION_TABLE_SIZE with them: too many entries fail to compile, but too few leave null
// pointers at the end without a message. The array is const and not constexpr because
// reinterpret_cast is not allowed in a constant expression.
const ZelmarRoutine kFunctionTable[ZELMAR_FUNCTION_TABLE_SIZE] = {
    R(&ZelmarMainObject),            // 0
    R(&ZelmarPreprozessorObject),    // 1
    R(&ZelmarStandardLibrary),       // 2
    R(&ZelmarIntegerClass),          // 3
    R(&ZelmarFloatClass),            // 4
    R(&ZelmarQuadClass),             // 5
    R(&ZelmarDoubleClass),           // 6
    R(&ZelmarBoolClass),             // 7
    R(&ZelmarStringClass),           // 8
    R(&ZelmarPointerClass),          // 9
    R(&ZelmarObjectClass),           // 10
    R(&ZelmarThis),                  // 11
    R(&ZelmarMemory),                // 12
    R(&ZelmarTable),                 // 13
    R(&ZelmarError),                 // 14
    R(&ZelmarErrorMessage_),         // 15
    R(&ZelmarRaiseError),            // 16
    R(&ZelmarExecute),               // 17
    R(&ZelmarExecuteI),              // 18
    R(&ZelmarExecuteF),              // 19
    R(&ZelmarExecuteQ),              // 20
    R(&ZelmarExecuteD),              // 21
    R(&ZelmarExecuteS_),             // 22
    R(&ZelmarExecuteCommands),       // 23
    R(&ZelmarExecuteFile),           // 24
    R(&ZelmarValueClass),            // 25
    R(&ZelmarValueMemory),           // 26
    R(&ZelmarValueI),                // 27
    R(&ZelmarValueF),                // 28
    R(&ZelmarValueQ),                // 29
    R(&ZelmarValueD),                // 30
    R(&ZelmarValueB),                // 31
    R(&ZelmarValueS_),               // 32
    R(&ZelmarValueP),                // 33
    R(&ZelmarValueScope),            // 34
    R(&ZelmarSetValueScope),         // 35
    R(&ZelmarAddValueScope),         // 36
    R(&ZelmarSetValue),              // 37
    R(&ZelmarOperateValue),          // 38
    R(&ZelmarDuplicateValue),        // 39
    R(&ZelmarPushDuplicatedValue),   // 40
    R(&ZelmarCreateIValue),          // 41
    R(&ZelmarCreateFValue),          // 42
    R(&ZelmarCreateQValue),          // 43
    R(&ZelmarCreateDValue),          // 44
    R(&ZelmarCreateBValue),          // 45
    R(&ZelmarCreateSValue),          // 46
    R(&ZelmarCreateQueueValue),      // 47
    R(&ZelmarCreatePValue),          // 48
    R(&ZelmarCreateReferenceValue),  // 49
    R(&ZelmarPushIValue),            // 50
    R(&ZelmarPushFValue),            // 51
    R(&ZelmarPushQValue),            // 52
    R(&ZelmarPushDValue),            // 53
    R(&ZelmarPushBValue),            // 54
    R(&ZelmarPushSValue),            // 55
    R(&ZelmarPushQueueValue),        // 56
    R(&ZelmarPushPValue),            // 57
    R(&ZelmarPushReferenceValue),    // 58
    R(&ZelmarArgumentCount),         // 59
    R(&ZelmarPopValueAddress),       // 60
    R(&ZelmarPopIValue),             // 61
    R(&ZelmarPopFValue),             // 62
    R(&ZelmarPopQValue),             // 63
    R(&ZelmarPopDValue),             // 64
    R(&ZelmarPopBValue),             // 65
    R(&ZelmarPopSValue),             // 66
    R(&ZelmarPopPValue),             // 67
    R(&ZelmarPopVariable),           // 68
    R(&ZelmarItemCount),             // 69
    R(&ZelmarFirstItem),             // 70
    R(&ZelmarLastItem),              // 71
    R(&ZelmarNextItem),              // 72
    R(&ZelmarPreviousItem),          // 73
    R(&ZelmarItemValue),             // 74
    R(&ZelmarClearQueue),            // 75
    R(&ZelmarAppendItem),            // 76
    R(&ZelmarPrependItem),           // 77
    R(&ZelmarDeleteItem),            // 78
    R(&ZelmarCreateGroup),           // 79
    R(&ZelmarChildCount),            // 80
    R(&ZelmarFirstChild),            // 81
    R(&ZelmarLastChild),             // 82
    R(&ZelmarCreateVirtualTable),    // 83
    R(&ZelmarGetVirtualTable),       // 84
    R(&ZelmarCreateFunction),        // 85
    R(&ZelmarCall),                  // 86
    R(&ZelmarArguments1),            // 87
    R(&ZelmarArguments2),            // 88
    R(&ZelmarCreateIVariable),       // 89
    R(&ZelmarCreateFVariable),       // 90
    R(&ZelmarCreateQVariable),       // 91
    R(&ZelmarCreateDVariable),       // 92
    R(&ZelmarCreateBVariable),       // 93
    R(&ZelmarCreateSVariable),       // 94
    R(&ZelmarCreatePVariable),       // 95
    R(&ZelmarCreateVVariable),       // 96
    R(&ZelmarVariableValue),         // 97
    R(&ZelmarVariableMemory),        // 98
    R(&ZelmarVariableI),             // 99
    R(&ZelmarVariableF),             // 100
    R(&ZelmarVariableQ),             // 101
    R(&ZelmarVariableD),             // 102
    R(&ZelmarVariableB),             // 103
    R(&ZelmarVariableS_),            // 104
    R(&ZelmarVariableP),             // 105
    R(&ZelmarSetIVariable),          // 106
    R(&ZelmarSetFVariable),          // 107
    R(&ZelmarSetQVariable),          // 108
    R(&ZelmarSetDVariable),          // 109
    R(&ZelmarSetBVariable),          // 110
    R(&ZelmarSetSVariable),          // 111
    R(&ZelmarSetPVariable),          // 112
    R(&ZelmarObjectName_),           // 113
    R(&ZelmarRenameObject),          // 114
    R(&ZelmarNextObject),            // 115
    R(&ZelmarPreviousObject),        // 116
    R(&ZelmarFindObject),            // 117
    R(&ZelmarExtractObject),         // 118
    R(&ZelmarFreeObject),            // 119
    R(&ZelmarOpenConsoleIDE),        // 120
    R(&ZelmarOutput),                // 121
    R(&ZelmarInput_),                // 122
    R(&ZelmarSetStringCallback),     // 123
};

}  // namespace

// Gives a pointer to entry 0 of the array itself, not a copy: the caller must not free it, and it
// stays valid for as long as the library is loaded. The pointer carries no length, so the caller
// has to keep its index below ZELMAR_FUNCTION_TABLE_SIZE. The array is local to this file, which
// makes this function the way to it from outside; extern "C" keeps the function's name unmangled,
// so that it can be looked up by that name at run time. A shutdown or restart of the library does
// not change the entries.
extern "C" const ZelmarRoutine* ZelmarFunctionTable(void) { return kFunctionTable; }
