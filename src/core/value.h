// value.h - typed values, their scope flags and their constructors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/list.h"

namespace zelmar {

struct Object;

enum ValueScope : uint32_t {
  ScopeReference = 1,  // shares another value's data: freeing it frees no data
  ScopeBuiltin = 2,    // the class's own methods manage data
  ScopeObject = 4,     // data is an object (a group)
  ScopeLiteral = 8,    // belongs to a literal token: copy before handing out
};

struct Value {
  Object* cls;     // the class group, never an alias
  void* data;      // class-specific data; null for an unassigned variant
  uint16_t scope;  // ValueScope bits
  // A copy that queue push appended to an argument queue, which owns it until
  // it is taken off (see the argument queues in context.h).
  bool argumentCopy : 1;
  // Set when the value was freed while pinned: the free waits for the last unpin.
  bool freeLater : 1;
  // Set while the value is being freed (its _del runs, its record is let go
  // of): re-aiming or swapping it then would hand the free another record.
  bool dying : 1;
  // How many walks, calls and references still read this record (PinValue).
  // 32 bits: each pin is a holder in memory, so the count can not wrap.
  uint32_t pins;
  Object* owner;  // the variable holding this value, or null
  // A reference's record whose data it shares, pinned for as long as the
  // reference lives (ShareRecord), so that deleting a variable or dropping a
  // temporary that a reference names leaves the data to the reference until
  // it goes. Null for every other record. References to references share the
  // first record's data and pin that record.
  Value* target;
  // A temporary is linked into its context's chain through its own record, so
  // that making and dropping one costs no second allocation.
  Value* nextTemporary;  // the next older temporary of the chain
  List* temporaryList;   // a list freed with the temporary (a queue literal's), or null
  union {
    // Room for a number's block (at most 8 bytes) inside the record itself, so
    // that a number costs one record, not two. `data` points here or elsewhere.
    alignas(8) unsigned char numberRoom[8];
    // For a value naming an object (data is an Object: pointer and object
    // values, an instance's memory, references to them): the object's
    // generation when it was named (object.h).
    uint32_t objectGeneration;
  };
};

// Six pointers and 16 bytes of flags, counts and the number room: 64 bytes
// with 64-bit pointers (the WebAssembly build has 32-bit ones: 40).
static_assert(sizeof(Value) == 16 + 6 * sizeof(void*), "a value record holds no padding");

// A zeroed number block for v: the record's own room.
inline void* NewNumberBlock(Value* v) {
  std::memset(v->numberRoom, 0, sizeof v->numberRoom);
  return v->numberRoom;
}
// A value that running code still reads (a loop's element, an operator's
// left operand) is pinned: freeing it meanwhile only unhooks it from its
// owner, and the last unpin frees it. O(1) both ways.
[[gnu::always_inline]] inline void PinValue(Value* v) {
  if (v) ++v->pins;
}
void UnpinValueSlow(Value* v);
[[gnu::always_inline]] inline void UnpinValue(Value* v) {
  if (v && v->pins && --v->pins == 0 && v->freeLater) UnpinValueSlow(v);
}

// Lets go of a pin that code took while it ran. When the value was freed
// meanwhile and this was its last pin, the free is handed to the running
// statement (the value becomes one of its temporaries) instead of done now:
// what the code gives back may be part of the value (an item of a queue, a
// literal of a block) and is read by the statement after the code is done.
void HandFreeToStatement(Value* v);
[[gnu::always_inline]] inline void LetGoOfPin(Value* v) {
  if (!v) return;
  if (v->pins == 1) {
    if (v->freeLater)
      HandFreeToStatement(v);
    else
      v->pins = 0;
  } else if (v->pins) {
    --v->pins;
  }
}

// Makes `reference` a reference record sharing `source`'s data: source's
// class, data (and generation) and scope plus ScopeReference, and a pin on
// the record that owns that data (source, or source's own target), letting go
// of the one it pinned before. The owner is the caller's to set.
void ShareInto(Value* reference, Value* source);
// The variable that holds the data v shares or owns: for a reference, the
// owner of the record it keeps alive, read anew each time, so that deleting
// that variable (which unhooks the record) leaves no stale owner behind.
inline Object* OwnerOf(const Value* v) { return v->target ? v->target->owner : v->owner; }
// Whether `holder` holds `v` (the record, or one sharing its data) among
// what it owns: a queue's items (also through a reference to the queue), an
// instance's or object value's members, and what those hold in turn. A queue
// assigned a part of itself copies it first; two values of which one holds
// the other can not swap headers (the pair would hold itself).
bool HoldsValue(const Value* holder, const Value* v);
// Lets go of the record a reference shared data with.
void StopSharing(Value* reference);
// Makes a reference record share nothing, as a new one would before
// ShareInto: it lets go of its class (an unassigned variant) and its target.
void ClearReference(Value* reference);
// Whether v shares data that no record of its own keeps alive (a function's
// body lent as a block, an argument queue seen as a queue): a reference to it
// could outlive the data, so it holds a copy instead. Values naming an object
// are safe (their generation tells).
inline bool BorrowsData(const Value* v) {
  return (v->scope & ScopeReference) && !v->target && v->data && !(v->scope & ScopeObject);
}

// Whether freeing v runs no code and touches nothing but v: a number or a
// string (not a reference, not held) or an unassigned variant, whose class
// holds its own _del.
bool FreesWithoutCode(const Value* v);
// Whether making a new variant variable and assigning it `source` runs no
// code: a number with a value, while the variant class holds its own _new
// and _set.
bool AssignsWithoutCode(const Value* source);

// Frees v's number block unless it is the record's own room.
void FreeNumberBlock(Value* v, std::size_t size);
// The size of a value's block for the number classes (integer, float, quad,
// double, boolean): 4 or 8; 0 for any other class.
std::size_t NumberBlockSize(const Object* cls);

// The twelve builtin classes, recognised by identity.
struct BuiltinClasses {
  Object* integer;
  Object* floating;
  Object* quad;
  Object* doubleClass;
  Object* boolean;
  Object* string;
  Object* queue;
  Object* block;
  Object* pointer;
  Object* object;
  Object* variant;
  Object* reference;
};
extern BuiltinClasses Classes;

// The data block of a string value: one owned NUL-terminated text. A text
// grown in place by appending (AppendText) keeps its length and the size of
// its block, so that building a string step by step costs linear time; any
// other text has capacity 0 and is measured when needed. Only ReplaceText
// and AppendText change `text`, so the two stay true.
struct StringData {
  char* text;
  uint32_t length;    // the text's length, when capacity is not 0
  uint32_t capacity;  // the bytes of the block text points to, or 0
};

// Persistent constructors: the caller (a variable, a token, a queue, the host)
// owns the record.
Value* CreateIValue(int32_t i);
Value* CreateQValue(int64_t q);
Value* CreateFValue(float f);
Value* CreateDValue(double d);
Value* CreateBValue(int32_t b);
Value* CreateSValue(std::string_view s);
Value* CreatePValue(Object* object);
Value* CreateQueueValue(List* list, uint32_t extraFlags);
Value* CreateReferenceValue(Value* v);
Value* CreateClassValue(Object* cls, Value* initial);
Value* DuplicateValue(Value* v);

// Temporary constructors: the record goes on the current context's chain.
Value* PushIValue(int32_t i);
Value* PushQValue(int64_t q);
Value* PushFValue(float f);
Value* PushDValue(double d);
Value* PushBValue(int32_t b);
Value* PushSValue(std::string_view s);
Value* PushPValue(Object* object);
Value* PushQueueValue(List* list, uint32_t extraFlags);
Value* PushBlockValue(List* tokens, uint32_t extraFlags);
Value* PushObjectValue(Object* object, uint32_t extraFlags);
Value* PushReferenceValue(Value* v);
Value* PushVariantValue();
Value* PushClassValue(Object* cls, Value* initial);
Value* PushDuplicatedValue(Value* v);
// DuplicateValue's copy (a class without _new is no error) put on the current
// chain; null, with nothing left over, when it fails.
Value* DuplicateAsTemporary(Value* v);
// A zero-filled record on the current chain, for callers that fill it themselves.
Value* PushBareValue(Object* cls);

// target's class _set with the single argument source; returns target.
Value* SetValue(Value* target, Value* source);
// Releases a value: _del unless it is a reference, the instance group of a
// scripted class, the record. A pending error survives; one raised inside _del
// stays in the text only.
void FreeValue(Value* v);
// Frees nest while values held by values are freed; a scripted call starts
// its own count (and gives back the caller's after): a _del that makes and
// drops values of its class without end is the recursion guard's to stop,
// and deep frees wait only for the free that started them. Gives the count
// that was in force.
int SwapFreeNesting(int nesting);
// Whether a free, a _del or a free put off for the outermost one is under
// way (for the heap checker: none is between runs).
bool FreesUnderWay();
// Notes the number classes' own _new, _set and _del (and variant's _new),
// once their tables are read.
void RememberNumberMethods();
// Whether the queue class's slot still holds the method start-up gave it
// (noted by RememberNumberMethods).
bool QueueOwns(int slot);
// Copies of queues inside queues deeper than kMaxCopyDepth (a queue that
// holds itself, copied by assignment, dup or push) end with an error, not a
// stack overflow. QueueCopyDepth counts the queue copies under way (the
// queue class's _set).
constexpr int kMaxCopyDepth = 200;
extern int QueueCopyDepth;

// A zero-filled record of the class, not registered anywhere (the building
// block of the constructors above).
Value* NewValueRecord(Object* cls);
void FreeValueRecord(Value* v);
// Gives a record its class, or a new one: every change of a value's class goes
// through here, so that a class group knows how many values it has
// (GroupPayload::instances) and is not freed under them.
void SetValueClass(Value* v, Object* cls);

// Makes v name the object (or nothing): data and the object's generation.
void NameObject(Value* v, Object* object);
// The object v names, or null when it names none or its object was freed
// since (object.h).
Object* NamedObject(const Value* v);
// Makes `to` name what `from` names, generation and all (a reference, a copy).
inline void ShareObject(Value* to, const Value* from) {
  to->data = from->data;
  to->objectGeneration = from->objectGeneration;
}

// The group a value's memory is: the object it names when the value has
// ScopeObject and a live group there, else null (a null pointer, or an object
// value of a function or variable, has no memory to search or run in).
Object* MemoryOf(const Value* v);

// The payload helpers of the builtin classes' data blocks.
inline int32_t& IntOf(const Value* v) { return *static_cast<int32_t*>(v->data); }
inline int64_t& QuadOf(const Value* v) { return *static_cast<int64_t*>(v->data); }
inline float& FloatOf(const Value* v) { return *static_cast<float*>(v->data); }
inline double& DoubleOf(const Value* v) { return *static_cast<double*>(v->data); }
inline int32_t& BoolOf(const Value* v) { return *static_cast<int32_t*>(v->data); }
inline char* TextOf(const Value* v) { return static_cast<StringData*>(v->data)->text; }
// The text of a string value (empty without a cell), measured only when its
// length is not kept.
inline std::string_view TextView(const Value* v) {
  auto* cell = static_cast<const StringData*>(v->data);
  if (!cell || !cell->text) return {};
  return cell->capacity ? std::string_view(cell->text, cell->length) : std::string_view(cell->text);
}
// Gives the cell the owned text `text` in place of its own, which is freed.
void ReplaceText(StringData* cell, char* text);
// The same for a block of `size` + 1 bytes from CopyText(…, size): the cell
// keeps the text's length (up to a zero byte, where every text ends), so that
// reading it never measures it again.
void ReplaceText(StringData* cell, char* text, std::size_t size);
// Fills a fresh cell that way.
void SetCopiedText(StringData* cell, char* text, std::size_t size);
// Appends `more` to the cell's text in place, growing its block by doubling.
// `more` may lie inside the cell's own text.
void AppendText(StringData* cell, std::string_view more);

}  // namespace zelmar
