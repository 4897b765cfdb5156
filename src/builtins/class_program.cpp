// class_program.cpp - the program class: a started program that lives as
// long as the value that started it.
#include <string>

#include "builtins/class_support.h"
#include "builtins/handle_cell.h"
#include "builtins/std_classes.h"
#include "core/call.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "core/sandbox.h"
#include "platform/process.h"

namespace zelmar {

namespace {

// The class is the group holding the running method (program, or an alias).
Object* ProgramClass() { return RunningFunction ? RunningFunction->primary()->parent : nullptr; }

Value* Self() { return ThisOf(ProgramClass()); }

// The value's cell holds the program's handle, 0 for none.
int32_t Handle(const Value* self) { return CellHandle(self); }

// Ends the held program (at once, when it still runs) and forgets it.
void Release(Value* self) { ReleaseHandle(self, EndProgram); }

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  NewHandleCell(self, EndProgram);
  return nullptr;
}

// open and _def: 1 argument the program file, 2 the file and its parameter
// text. A program the value held before is ended first, as close would.
Value* Open() {
  Value* self = Self();
  int32_t count = self ? ArgumentCount() : 0;
  if (count == 0) return nullptr;
  std::string file = ValueS(PopArgument());
  std::string parameters = count >= 2 && !ErrorPending ? ValueS(PopArgument()) : std::string();
  if (ErrorPending || RefusedInSandbox(SandboxPrograms, "starting the program \"" + file + "\"")) return nullptr;
  // A program the value held is ended before the new one starts.
  Release(self);
  StoreHandle(self, StartProgram(file.c_str(), parameters), EndProgram);
  return nullptr;
}

Value* Await() {
  if (Value* self = Self()) AwaitProgram(Handle(self));
  return nullptr;
}

Value* Close() {
  if (Value* self = Self()) Release(self);
  return nullptr;
}

Value* Del() {
  if (Value* self = Self()) FreeHandleCell(self, EndProgram);
  return nullptr;
}

Value* IsTrue() {
  Value* self = Self();
  return self ? PushBValue(ProgramRunning(Handle(self))) : nullptr;
}

}  // namespace

void DescribeProgram(TableBuilder& t) {
  t.Function("await", Await)
      .Function("close", Close)
      .Function("open", Open)
      .Function("_new", New)
      .Function("_def", Open)  // the same routine as open
      .Function("_del", Del)
      .Function("_true?", IsTrue);
}

}  // namespace zelmar
