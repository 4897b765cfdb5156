// class_program.cpp - the program class: a started program that lives as
// long as the value that started it.
#include <string>

#include "builtins/class_support.h"
#include "builtins/std_classes.h"
#include "core/call.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "platform/heap.h"
#include "platform/process.h"

namespace zelmar {

namespace {

// The class is the group holding the running method (program, or an alias).
Object* ProgramClass() { return RunningFunction ? RunningFunction->primary()->parent : nullptr; }

Value* Self() { return ThisOf(ProgramClass()); }

// The value's cell holds the program's handle, 0 for none.
int32_t Handle(const Value* self) { return self->data ? *static_cast<int32_t*>(self->data) : 0; }

// Ends the held program (at once, when it still runs) and forgets it.
void Release(Value* self) {
  if (!self->data) return;
  EndProgram(Handle(self));
  *static_cast<int32_t*>(self->data) = 0;
}

void FreeCell(Value* self) {
  if (self->data && !(self->scope & ScopeReference)) {
    Release(self);
    HeapFree(self->data, sizeof(int32_t));
  }
  self->data = nullptr;
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  FreeCell(self);
  self->data = HeapAlloc(sizeof(int32_t));
  self->scope = ScopeBuiltin;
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
  if (ErrorPending) return nullptr;
  if (!self->data) {
    self->data = HeapAlloc(sizeof(int32_t));
    self->scope &= ~ScopeReference;
  }
  Release(self);
  *static_cast<int32_t*>(self->data) = StartProgram(file.c_str(), parameters);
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
  if (Value* self = Self()) FreeCell(self);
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
