// class_file_stream.cpp - the fileStream class: an open file read and written
// in the byte form of values.
#include <bit>
#include <cstring>
#include <string>

#include "builtins/class_support.h"
#include "builtins/handle_cell.h"
#include "builtins/std_classes.h"
#include "core/call.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "core/sandbox.h"
#include "core/special.h"
#include "platform/byte_file.h"
#include "platform/heap.h"

namespace zelmar {

static_assert(std::endian::native == std::endian::little, "the byte form is the machine's own");

namespace {

// The longest text a read builds: a file without a line end or 0 byte is
// read up to here, then the read fails.
constexpr std::size_t kMaxText = std::size_t{1} << 28;

// The class is the group holding the running method (fileStream, or an alias).
Object* StreamClass() { return RunningFunction ? RunningFunction->primary()->parent : nullptr; }

Value* Self() { return ThisOf(StreamClass()); }

// The value's cell holds the file's handle, 0 for none.
int32_t Handle(const Value* self) { return CellHandle(self); }

// The open methods: the name argument (missing: nothing is done) opened in
// `mode`; `verb` tells the sandbox's refusal what was asked.
Value* Open(FileMode mode, std::string_view verb) {
  Value* self = Self();
  if (!self || ArgumentCount() == 0) return nullptr;
  std::string name = ValueS(PopArgument());
  if (ErrorPending || RefusedInSandbox(SandboxFiles, std::string(verb) + " the file \"" + name + "\"")) return nullptr;
  StoreHandle(self, OpenByteFile(name.c_str(), mode), CloseByteFile);
  return nullptr;
}

// Reads and writes are refused too, so that a stream opened before the
// sandbox was set is no way out of it.
bool Refused(std::string_view action) { return RefusedInSandbox(SandboxFiles, action); }
bool ReadRefused() { return Refused("reading a file"); }
bool WriteRefused() { return Refused("writing a file"); }

// A number of `size` bytes from the file into `into`; missing bytes are 0.
void ReadNumber(int32_t handle, void* into, std::size_t size) {
  std::memset(into, 0, size);
  ReadBytes(handle, into, size);
}

// A text up to a 0 byte or the end; false with the error raised when too long.
bool ReadText(int32_t handle, std::string& text) {
  if (ReadUpTo(handle, std::string_view("\0", 1), text, kMaxText) != -2) return true;
  RaiseTooLarge();
  return false;
}

void StoreText(Value* v, const std::string& text) {
  if (!v->data) {
    v->data = NewRecord<StringData>();
    v->scope &= ~ScopeReference;
  }
  ReplaceText(static_cast<StringData*>(v->data), CopyText(text.data(), text.size()), text.size());
}

bool IsNumberClass(const Object* cls) {
  return cls == Classes.integer || cls == Classes.floating || cls == Classes.quad || cls == Classes.doubleClass;
}

// A class's own file form: its _fileRead or _fileWrite, given this stream.
Value* CallFileMethod(Value* self, int slot, Value* target, bool wantResult) {
  return CallSpecial(target->cls, slot, ListOf1(self), target, wantResult, true);
}

// Reads into v by its class, in place; false with an error pending.
bool ReadInto(Value* self, Value* v) {
  int32_t handle = Handle(self);
  if (IsNumberClass(v->cls)) {
    if (v->data) ReadNumber(handle, v->data, NumberBlockSize(v->cls));
    return true;
  }
  if (v->cls == Classes.string) {
    std::string text;
    if (!ReadText(handle, text)) return false;
    StoreText(v, text);
    return true;
  }
  CallFileMethod(self, SlotFileRead, v, false);
  return !ErrorPending;
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  NewHandleCell(self, CloseByteFile);
  return nullptr;
}

Value* Def() { return Open(FileMode::ReadWrite, "opening"); }
Value* Create() { return Open(FileMode::Create, "creating"); }
Value* OpenForReading() { return Open(FileMode::ReadOnly, "opening"); }

Value* Del() {
  if (Value* self = Self()) FreeHandleCell(self, CloseByteFile);
  return nullptr;
}

Value* Close() {
  if (Value* self = Self()) ReleaseHandle(self, CloseByteFile);
  return nullptr;
}

Value* IsTrue() {
  Value* self = Self();
  return self ? PushBValue(Handle(self) != 0) : nullptr;
}

Value* IsFinished() {
  Value* self = Self();
  if (!self || ReadRefused()) return nullptr;
  return PushBValue(AtFileEnd(Handle(self)));
}

Value* Read() {
  Value* self = Self();
  if (!self || ArgumentCount() == 0 || ReadRefused()) return nullptr;
  Object* cls = ValueP(PopArgument());
  if (ErrorPending || !cls || !cls->isGroup()) return nullptr;
  cls = cls->primary();
  int32_t handle = Handle(self);
  if (cls == Classes.string) {
    std::string text;
    return ReadText(handle, text) ? PushSValue(text) : nullptr;
  }
  Value* v = PushClassValue(cls, nullptr);
  if (ErrorPending) return nullptr;
  if (IsNumberClass(cls))
    ReadNumber(handle, v->data, NumberBlockSize(cls));
  else
    CallFileMethod(self, SlotFileRead, v, false);
  return ErrorPending ? nullptr : v;
}

Value* ReadIn() {
  Value* self = Self();
  Value* v = self && !ReadRefused() ? PopArgument() : nullptr;
  if (!v) return nullptr;
  // A literal of the script is not read into: that would change the program's
  // text. Its copy is, and comes back.
  if ((v->scope & ScopeLiteral) && !(v = DuplicateAsTemporary(v))) return nullptr;
  return ReadInto(self, v) ? v : nullptr;
}

Value* ReadChar() {
  Value* self = Self();
  if (!self || ReadRefused()) return nullptr;
  int byte = ReadByte(Handle(self));
  return PushIValue(byte < 0 ? 0 : byte);
}

Value* ReadLine() {
  Value* self = Self();
  if (!self || ReadRefused()) return nullptr;
  int32_t handle = Handle(self);
  std::string line;
  int stop = ReadUpTo(handle, "\r\n", line, kMaxText);
  if (stop == -2) {
    RaiseTooLarge();
    return nullptr;
  }
  // CR LF is one line end; a CR alone is one too.
  if (stop == '\r') {
    int next = ReadByte(handle);
    if (next >= 0 && next != '\n') UnreadByte(handle, static_cast<unsigned char>(next));
  }
  return PushSValue(line);
}

Value* Write() {
  Value* self = Self();
  Value* v = self && !WriteRefused() ? PopArgument() : nullptr;
  if (!v) return nullptr;
  int32_t handle = Handle(self);
  if (IsNumberClass(v->cls)) {
    if (v->data) WriteBytes(handle, v->data, NumberBlockSize(v->cls));
  } else if (v->cls == Classes.string) {
    const char* text = StringText(v);
    WriteBytes(handle, text, std::strlen(text) + 1);
  } else {
    CallFileMethod(self, SlotFileWrite, v, true);
  }
  return nullptr;
}

Value* WriteChar() {
  Value* self = Self();
  if (!self || ArgumentCount() == 0 || WriteRefused()) return nullptr;
  int32_t code = ValueI(PopArgument());
  if (ErrorPending) return nullptr;
  auto byte = static_cast<unsigned char>(code & 0xFF);
  WriteBytes(Handle(self), &byte, 1);
  return nullptr;
}

Value* WriteLine() {
  Value* self = Self();
  if (!self || ArgumentCount() == 0 || WriteRefused()) return nullptr;
  std::string line = ValueS(PopArgument());
  if (ErrorPending) return nullptr;
  line += "\r\n";
  WriteBytes(Handle(self), line.data(), line.size());
  return nullptr;
}

}  // namespace

void DescribeFileStream(TableBuilder& t) {
  t.Function("read", Read)
      .Function("readIn", ReadIn)
      .Function("write", Write)
      .Function("readChar", ReadChar)
      .Function("writeChar", WriteChar)
      .Function("readLine", ReadLine)
      .Function("writeLine", WriteLine)
      .Function("finished?", IsFinished, {"eof?"})
      .Function("create", Create)
      .Function("open", OpenForReading)
      .Function("close", Close)
      .Function("_new", New)
      .Function("_def", Def)
      .Function("_del", Del)
      .Function("_true?", IsTrue);
}

}  // namespace zelmar
