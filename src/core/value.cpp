// value.cpp - value records: constructors, copying, assignment and release.
#include "core/value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/fast_paths.h"
#include "core/library_state.h"
#include "core/name.h"
#include "core/nesting.h"
#include "core/object.h"
#include "core/own_methods.h"
#include "core/special.h"
#include "core/token.h"
#include "platform/heap.h"

namespace zelmar {

BuiltinClasses Classes;

void NameObject(Value* v, Object* object) {
  v->data = object;
  v->objectGeneration = object ? object->generation : 0;
}

Object* NamedObject(const Value* v) {
  auto* object = static_cast<Object*>(v->data);
  return object && object->generation == v->objectGeneration ? object : nullptr;
}

Object* MemoryOf(const Value* v) {
  if (!v || !(v->scope & ScopeObject)) return nullptr;
  Object* object = NamedObject(v);
  return object && object->isGroup() ? object : nullptr;
}

namespace {

void CountInstance(Object* cls) {
  if (!cls->standing) cls->group()->instances++;
}

// A class that was freed while it had values goes with the last of them.
void DropInstance(Object* cls) {
  if (!cls || cls->standing) return;
  GroupPayload* group = cls->group();
  if (--group->instances == 0 && group->orphaned) FreeObject(cls);
}

}  // namespace

void SetValueClass(Value* v, Object* cls) {
  Object* old = v->cls;
  v->cls = cls;
  if (cls) CountInstance(cls);
  DropInstance(old);
}

Value* NewValueRecord(Object* cls) {
  Value* v = NewRecord<Value>();
  v->cls = cls;
  CountInstance(cls);
  return v;
}

// A record of a class that counts its values, or a reference's.
[[gnu::noinline]] static void ReleaseRecordLinks(Object* cls, Value* target) {
  DropInstance(cls);
  UnpinValue(target);
}

void FreeValueRecord(Value* v) {
  Object* cls = v->cls;
  Value* target = v->target;
  FreeRecord(v);
  // Most records are of a builtin class and share nothing.
  if (target || !cls->standing) ReleaseRecordLinks(cls, target);
}

void StopSharing(Value* reference) {
  Value* before = reference->target;
  reference->target = nullptr;
  UnpinValue(before);
}

void ClearReference(Value* reference) {
  // In the order FreeValueRecord lets go of them: the class, then the target.
  SetValueClass(reference, Classes.variant);
  reference->scope = ScopeReference;
  reference->data = nullptr;
  reference->objectGeneration = 0;
  StopSharing(reference);
}

void ShareInto(Value* reference, Value* source) {
  Value* owner = (source->scope & ScopeReference) ? source->target : source;
  // A reference aimed at itself shares nothing and must not keep itself.
  if (owner == reference) owner = nullptr;
  Value* before = reference->target;
  reference->target = owner;
  PinValue(owner);
  SetValueClass(reference, source->cls);
  reference->scope = source->scope | ScopeReference;
  ShareObject(reference, source);
  // A reference to a variant points at the variant's record, so that a value
  // assigned through it fills the variant (and the reference owns nothing).
  if (source->cls == Classes.variant) reference->data = source;
  UnpinValue(before);
}

namespace {

// The containers a search has met: an open-addressing set of addresses,
// its first 64 slots in the record, so that the common small search
// allocates nothing.
class AddressSet {
 public:
  // True when `p` was not in the set (it is now).
  bool Insert(const void* p) {
    if (2 * (size_ + 1) > capacity_) Grow();
    std::size_t mask = capacity_ - 1;
    for (std::size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == p) return false;
      if (!slots_[i]) {
        slots_[i] = p;
        ++size_;
        return true;
      }
    }
  }

 private:
  static std::size_t Hash(const void* p) {
    auto x = reinterpret_cast<std::uintptr_t>(p);
    return static_cast<std::size_t>((x >> 4) * 0x9E3779B97F4A7C15ull >> 16);
  }
  void Grow() {
    std::vector<const void*> old(slots_, slots_ + capacity_);
    capacity_ *= 2;
    more_.assign(capacity_, nullptr);
    slots_ = more_.data();
    size_ = 0;
    for (const void* p : old)
      if (p) Insert(p);
  }

  const void* inline_[64] = {};
  std::vector<const void*> more_;
  const void** slots_ = inline_;
  std::size_t capacity_ = 64;
  std::size_t size_ = 0;
};

// The search of HoldsValue. Values inside values form a graph, not a tree: a
// queue or a group met again (shared by references, or holding itself) is
// not searched again, so the search ends in time linear in what it reaches.
// Past a bound on depth it answers as if the holder held the value, which
// only makes the caller refuse.
class HoldSearch {
 public:
  explicit HoldSearch(const Value* v) : v_(v) {}

  bool Holds(const Value* holder, int depth) {
    if (!holder->data) return false;
    if (holder->cls == Classes.queue) {
      const auto* list = static_cast<const List*>(holder->data);
      if (!FirstVisit(list)) return false;
      for (const Item* item = list->first; item; item = item->next)
        if (IsOrHolds(static_cast<const Value*>(item->data), depth)) return true;
      return false;
    }
    if (holder->scope & ScopeReference) return false;  // a view of an object owns no members
    bool owns = (holder->scope & ScopeObject) && (holder->cls == Classes.object || !(holder->scope & ScopeBuiltin));
    const Object* memory = owns ? NamedObject(holder) : nullptr;
    return memory && memory->isGroup() && GroupHolds(memory, depth + 1);
  }

 private:
  static constexpr int kMaxDepth = 200;

  static bool TooFar(int depth) { return depth > kMaxDepth; }

  bool FirstVisit(const void* container) { return visited_.Insert(container); }

  bool IsOrHolds(const Value* held, int depth) {
    if (held == v_ || (v_->data && held->data == v_->data)) return true;
    if (TooFar(depth + 1)) return true;  // too far to tell: as if it held it
    return Holds(held, depth + 1);
  }

  // Whether a group holds the value as a variable's value or inside one, in
  // it or in groups inside it.
  bool GroupHolds(const Object* group, int depth) {
    if (TooFar(depth)) return true;
    if (!FirstVisit(group)) return false;
    for (const Item* item = group->group()->children->first; item; item = item->next) {
      auto* child = static_cast<const Object*>(item->data);
      if (child->link) continue;
      if (child->isVariable() && child->variable()->value && IsOrHolds(child->variable()->value, depth)) return true;
      if (child->isGroup() && GroupHolds(child, depth + 1)) return true;
    }
    return false;
  }

  const Value* v_;
  AddressSet visited_;
};

}  // namespace

bool HoldsValue(const Value* holder, const Value* v) {
  HoldSearch search(v);
  return search.Holds(holder, 0);
}

void FreeNumberBlock(Value* v, std::size_t size) {
  if (v->data != v->numberRoom) HeapFree(v->data, size);
}

namespace {

// The number classes and the variant class with their own methods
// (own_methods.h). While a class's slot still holds its own _new, _set or
// _del, the value is made, assigned or released here exactly as that method
// does it (a block of the number's size), without a call: numbers are made
// and dropped more than anything else.
struct NumberClass {
  std::size_t size;
  OwnMethods own;
};
constinit NumberClass numberClasses[5] = {{sizeof(int32_t), OwnMethods(&BuiltinClasses::integer)},
                                          {sizeof(float), OwnMethods(&BuiltinClasses::floating)},
                                          {sizeof(int64_t), OwnMethods(&BuiltinClasses::quad)},
                                          {sizeof(double), OwnMethods(&BuiltinClasses::doubleClass)},
                                          {sizeof(int32_t), OwnMethods(&BuiltinClasses::boolean)}};
constinit OwnMethods variantOwn(&BuiltinClasses::variant);
constinit OwnMethods queueOwn(&BuiltinClasses::queue);
// The string class's own _del, so that a string is released as that method
// releases it (its text and cell) without a call: a split text drops as many
// strings at once as it has words.
constinit OwnMethods stringOwn(&BuiltinClasses::string);

NumberClass* NumberClassOf(const Object* cls) {
  return cls->numberClass ? &numberClasses[cls->numberClass - 1] : nullptr;
}

}  // namespace

std::size_t NumberBlockSize(const Object* cls) {
  NumberClass* n = NumberClassOf(cls);
  return n ? n->size : 0;
}

namespace {

// Number blocks are 4 or 8 bytes: copies of a known size are a move, not a call.
// Source and target may be the same block (a number assigned to itself).
void CopyNumberBlock(void* target, const void* source, std::size_t size) {
  if (size == 8) {
    uint64_t x;
    std::memcpy(&x, source, 8);
    std::memcpy(target, &x, 8);
  } else {
    uint32_t x;
    std::memcpy(&x, source, 4);
    std::memcpy(target, &x, 4);
  }
}

// A string value (not a reference, holding no object, not held) released as
// the string class's _del does it. Tried on the way to a _del call, so that
// the numbers' path stays as short as it was.
bool TextReleasedDirectly(Value* v) {
  if (!kFastPaths || v->cls != Classes.string || v->pins || (v->scope & (ScopeObject | ScopeReference)) ||
      !stringOwn.Is(SlotDel))
    return false;
  if (auto* cell = static_cast<StringData*>(v->data)) {
    FreeText(cell->text);
    FreeRecord(cell);
  }
  v->data = nullptr;
  return true;
}

bool ReleasedDirectly(Value* v) {
  if (!kFastPaths) return false;
  NumberClass* n = NumberClassOf(v->cls);
  if (!n || !n->own.Is(SlotDel)) return false;
  FreeNumberBlock(v, n->size);
  v->data = nullptr;
  return true;
}

// _new of a fresh record.
[[gnu::always_inline]] inline bool MadeDirectly(Value* v) {
  if (!kFastPaths) return false;
  if (NumberClass* n = NumberClassOf(v->cls)) {
    if (!n->own.Is(SlotNew)) return false;
    v->data = NewNumberBlock(v);
    v->scope = ScopeBuiltin;
    return true;
  }
  if (v->cls == Classes.variant && variantOwn.Is(SlotNew)) {
    v->scope |= ScopeBuiltin;
    return true;
  }
  return false;
}

[[gnu::always_inline]] inline bool AssignedDirectly(Value* target, Value* source) {
  if (!kFastPaths || !source->data) return false;
  // An unassigned variant takes on a number's class with a copy of its block.
  if (target->cls == Classes.variant && !(target->scope & ScopeReference) && !target->data) {
    NumberClass* n = NumberClassOf(source->cls);
    if (!n || !variantOwn.Is(SlotSet)) return false;
    SetValueClass(target, source->cls);
    target->scope = source->scope & ~(ScopeReference | ScopeLiteral);
    target->data = NewNumberBlock(target);
    CopyNumberBlock(target->data, source->data, n->size);
    return true;
  }
  if (target->cls != source->cls || !target->data) return false;
  NumberClass* n = NumberClassOf(target->cls);
  if (!n || !n->own.Is(SlotSet)) return false;
  CopyNumberBlock(target->data, source->data, n->size);
  return true;
}

// _def of a variant, which is its assignment.
bool DefinedDirectly(Value* v, Value* initial) {
  return v->cls == Classes.variant && variantOwn.Is(SlotDef) && AssignedDirectly(v, initial);
}

}  // namespace

bool FreesWithoutCode(const Value* v) {
  if (!kFastPaths || v->pins || v->freeLater || v->dying || v->target || v->argumentCopy ||
      (v->scope & (ScopeReference | ScopeObject | ScopeLiteral)))
    return false;
  if (NumberClass* n = NumberClassOf(v->cls)) return n->own.Is(SlotDel);
  if (v->cls == Classes.string) return stringOwn.Is(SlotDel);
  return v->cls == Classes.variant && !v->data && variantOwn.Is(SlotDel);
}

bool AssignsWithoutCode(const Value* source) {
  return kFastPaths && source && source->data && NumberClassOf(source->cls) && variantOwn.Is(SlotNew) &&
         variantOwn.Is(SlotSet);
}

void RememberNumberMethods() {
  for (int i = 0; i < 5; ++i) {
    numberClasses[i].own.Remember();
    (Classes.*numberClasses[i].own.cls)->numberClass = static_cast<uint8_t>(i + 1);
  }
  variantOwn.Remember();
  queueOwn.Remember();
  stringOwn.Remember();
}

namespace {

template <class T> Value* Scalar(Object* cls, T x) {
  Value* v = NewValueRecord(cls);
  v->data = NewNumberBlock(v);
  std::memcpy(v->data, &x, sizeof(T));
  v->scope = ScopeBuiltin;
  return v;
}

Value* Text(std::string_view s) {
  // The text first: a copy refused (memory out, or past a run's budget)
  // then leaves no records behind.
  char* copy = CopyText(s.data(), s.size());
  Value* v = NewValueRecord(Classes.string);
  auto* cell = NewRecord<StringData>();
  SetCopiedText(cell, copy, s.size());
  v->data = cell;
  v->scope = ScopeBuiltin;
  return v;
}

Value* Pointer(Object* object) {
  Value* v = NewValueRecord(Classes.pointer);
  NameObject(v, object);
  v->scope = ScopeBuiltin | ScopeObject;
  return v;
}

Value* Queue(List* list, uint32_t extraFlags) {
  Value* v = NewValueRecord(Classes.queue);
  v->data = list ? list : NewList(sizeof(Value));
  v->scope = ScopeBuiltin | extraFlags;
  return v;
}

Value* Reference(Value* source) {
  Value* v = NewValueRecord(source->cls);
  ShareInto(v, source);
  return v;
}

Value* Temporary(Value* v) {
  AddTemporary(v);
  return v;
}

Object* Primary(Object* cls) { return cls->link ? cls->link : cls; }

}  // namespace

Value* CreateIValue(int32_t i) { return Scalar(Classes.integer, i); }
Value* CreateQValue(int64_t q) { return Scalar(Classes.quad, q); }
Value* CreateFValue(float f) { return Scalar(Classes.floating, f); }
Value* CreateDValue(double d) { return Scalar(Classes.doubleClass, d); }
Value* CreateBValue(int32_t b) { return Scalar(Classes.boolean, b); }
Value* CreateSValue(std::string_view s) { return Text(s); }
Value* CreatePValue(Object* object) { return Pointer(object); }
Value* CreateQueueValue(List* list, uint32_t extraFlags) { return Queue(list, extraFlags); }
Value* CreateReferenceValue(Value* v) { return Reference(v); }

Value* PushIValue(int32_t i) { return Temporary(CreateIValue(i)); }
Value* PushQValue(int64_t q) { return Temporary(CreateQValue(q)); }
Value* PushFValue(float f) { return Temporary(CreateFValue(f)); }
Value* PushDValue(double d) { return Temporary(CreateDValue(d)); }
Value* PushBValue(int32_t b) { return Temporary(CreateBValue(b)); }
Value* PushSValue(std::string_view s) { return Temporary(CreateSValue(s)); }
Value* PushQueueValue(List* list, uint32_t extraFlags) { return Temporary(Queue(list, extraFlags)); }
Value* PushReferenceValue(Value* v) { return Temporary(Reference(v)); }

Value* PushPValue(Object* object) {
  Value* v = Temporary(Pointer(object));
  v->scope |= ScopeReference;
  return v;
}

Value* PushBlockValue(List* tokens, uint32_t extraFlags) {
  Value* v = Temporary(NewValueRecord(Classes.block));
  v->data = tokens ? tokens : NewTokenList();
  v->scope = ScopeBuiltin | extraFlags;
  return v;
}

Value* PushObjectValue(Object* object, uint32_t extraFlags) {
  Value* v = Temporary(NewValueRecord(Classes.object));
  NameObject(v, object);
  v->scope = ScopeBuiltin | ScopeObject | extraFlags;
  return v;
}

Value* PushVariantValue() {
  Value* v = Temporary(NewValueRecord(Classes.variant));
  v->scope = ScopeBuiltin;
  return v;
}

Value* PushBareValue(Object* cls) { return Temporary(NewValueRecord(cls)); }

Value* CreateClassValue(Object* cls, Value* initial) {
  cls = Primary(cls);
  Value* v = NewValueRecord(cls);
  if (!MadeDirectly(v)) CallSpecial(cls, SlotNew, NewArgumentsRequest(), v, false, false);
  if (initial && !ErrorPending && !DefinedDirectly(v, initial))
    CallSpecial(cls, SlotDef, ListOf1(initial), v, false, true);
  return v;
}

Value* PushClassValue(Object* cls, Value* initial) {
  static const StandingName kNew("_new");
  static const StandingName kDef("_def");
  cls = Primary(cls);
  Value* v = PushBareValue(cls);
  if (!MadeDirectly(v)) CallByName(cls, kNew, "_new", NewArgumentsRequest(), v, false, true);
  if (initial && !ErrorPending) CallByName(cls, kDef, "_def", ListOf1(initial), v, false, true);
  return v;
}

Value* SetValue(Value* target, Value* source) {
  if (!AssignedDirectly(target, source)) CallSpecial1(target->cls, SlotSet, source, target, false, true);
  return target;
}

Value* DuplicateValue(Value* v) {
  Value* copy = CreateClassValue(v->cls, nullptr);
  if (ErrorPending) {
    FreeValue(copy);
    return nullptr;
  }
  SetValue(copy, v);
  if (ErrorPending) {
    FreeValue(copy);
    return nullptr;
  }
  return copy;
}

Value* PushDuplicatedValue(Value* v) {
  Value* copy = PushClassValue(v->cls, nullptr);
  if (ErrorPending) return nullptr;
  SetValue(copy, v);
  return ErrorPending ? nullptr : copy;
}

Value* DuplicateAsTemporary(Value* v) {
  Value* copy = DuplicateValue(v);
  if (copy) AddTemporary(copy);
  return copy;
}

// Runs v's _del and frees an instance's memory (an object value's _del frees
// its group itself). A pending error survives; one raised inside _del stays
// in the text only.
// Scripted _del methods running one inside another, and whether they have
// been stopped: a _del that drops values whose _del drops values in turn
// would otherwise go on without end (each level the stack guard ends leaves
// its caller free to start again). Once they nest deeper than the limit,
// every value freed until the outermost _del returns goes without its
// scripted _del; native ones still release what they hold.
constexpr int kMaxDelNesting = 100;
static int& delNesting = Core.delNesting;
static bool& delsStopped = Core.delsStopped;

// Past the limit, a scripted _del is not run (true); a native one always is.
[[gnu::noinline]] static bool StopsScriptedDel(const Value* v) {
  Object* method = v->cls->group()->slots[SlotDel];
  if (!method || !method->isFunction() || method->function()->functionKind != FunctionKind::Scripted) return false;
  if (!delsStopped) {
    delsStopped = true;
    RaiseError("The _del methods nest too deeply: values are freed without them until the first returns.");
  }
  return true;
}

static void RunDel(Value* v) {
  if ((delNesting >= kMaxDelNesting || delsStopped) && StopsScriptedDel(v)) return;
  {
    Nesting nesting(delNesting);
    CallSpecial(v->cls, SlotDel, NewArgumentsRequest(), v, false, false);
  }
  if (delNesting == 0) delsStopped = false;
}

static void ReleaseData(Value* v) {
  int pending = ErrorPending;
  ErrorPending = 0;
  RunDel(v);
  // An instance owns its memory, unless the script has freed it already.
  if ((v->scope & ScopeObject) && !(v->scope & ScopeBuiltin))
    if (Object* memory = NamedObject(v)) FreeObject(memory);
  ErrorPending = pending;
}

// A value whose free waits for its pins lets go now of what may hold other
// values: a queue's items, the memory of an instance or of an object value.
// A reference among them to the value itself (a queue that holds itself)
// would otherwise keep it for ever. An instance runs its _del now and keeps
// only its record, which then frees as a reference does; references to its
// memory find none (its generation has moved on).
static void ReleaseContents(Value* v) {
  if ((v->scope & ScopeReference) || v->dying) return;  // a dying value's _del has run
  // A walk holds the items of a busy queue: they go with the record.
  bool queue = v->cls == Classes.queue && v->data && !static_cast<List*>(v->data)->busy;
  bool owned = (v->scope & ScopeObject) && (v->cls == Classes.object || !(v->scope & ScopeBuiltin));
  if (!queue && !owned) return;
  // Releasing may drop the last other pin (the queue's reference to itself):
  // this one keeps the record until the release is done.
  PinValue(v);
  if (queue) {
    ClearList(static_cast<List*>(v->data), ReleaseValue);
  } else {
    ReleaseData(v);
    NameObject(v, nullptr);
    v->scope |= ScopeReference;
  }
  UnpinValue(v);
}

void UnpinValueSlow(Value* v) {
  v->freeLater = false;
  List* list = v->temporaryList;  // a temporary's list, kept when the free was put off
  v->temporaryList = nullptr;
  FreeValue(v);
  if (list) FreeList(list, nullptr);
}

// The rarer ways of freeing, kept out of line so that FreeValue's common
// path (a number, a reference) stays small enough to be inlined where
// temporaries are released.
[[gnu::noinline]] static void PutOffFree(Value* v) {
  // Whoever held it lets go of it now; the record itself waits for UnpinValue.
  v->owner = nullptr;
  v->nextTemporary = nullptr;
  v->freeLater = true;
  ReleaseContents(v);
}

// Frees that run _del nest when what is freed holds values (a queue's
// items, an instance's members). Deeper than kMaxFreeNesting, a free waits
// in `waitingFrees` for the outermost one to finish, so that freeing queues
// nested a hundred thousand deep needs no deep stack. A value waiting there
// has already been let go of by its holder: nothing else reaches it.
constexpr int kMaxFreeNesting = 64;
static int& freeNesting = Core.freeNesting;
static std::vector<Value*>& waitingFrees = Core.waitingFrees;

static void FreeWithDel(Value* v);

bool FreesUnderWay() { return freeNesting || !waitingFrees.empty() || delNesting || delsStopped; }

int SwapFreeNesting(int nesting) {
  int before = freeNesting;
  freeNesting = nesting;
  return before;
}

static void FreeWaiting() {
  while (!waitingFrees.empty()) {
    Value* v = waitingFrees.back();
    waitingFrees.pop_back();
    FreeWithDel(v);
  }
}

// Set while a queue is freed directly: the values below it were found to
// free plainly already.
static bool& freeingPlainly = Core.freeingPlainly;

// A queue of more items than this is freed by its _del: for a long list the
// call costs less than asking each item first.
constexpr int32_t kMostItemsFreedPlainly = 16;

// Whether freeing v runs no code at any depth and nothing but v's own records
// go: a record that FreesWithoutCode, a reference of a builtin class whose
// record is waited for by no free, or a queue (the queue class holding its
// own _del, no walk over its items) whose items all free plainly, nested no
// deeper than frees nest before they wait: the small queues of a tree.
static bool FreesPlainly(const Value* v, int depth) {
  if (v->scope & ScopeReference)
    return !v->pins && !v->freeLater && v->cls->standing && !(v->target && v->target->freeLater);
  if (v->cls != Classes.queue) return FreesWithoutCode(v);
  if (depth >= kMaxFreeNesting || v->pins || v->freeLater || v->dying || (v->scope & (ScopeObject | ScopeLiteral)) ||
      !queueOwn.Is(SlotDel))
    return false;
  const auto* list = static_cast<const List*>(v->data);
  if (!list) return true;
  if (list->busy || list->count > kMostItemsFreedPlainly) return false;
  for (const Item* i = list->first; i; i = i->next)
    if (!FreesPlainly(static_cast<const Value*>(i->data), depth + 1)) return false;
  return true;
}

// A queue freed as the queue class's own _del frees it, its items with it,
// when that runs no code: with no call made for each queue of a tree.
static bool QueueFreedDirectly(Value* v) {
  if (!kFastPaths || v->cls != Classes.queue) return false;
  bool outermost = !freeingPlainly;
  if (outermost && !FreesPlainly(v, 0)) return false;
  freeingPlainly = true;
  FreeList(static_cast<List*>(v->data), ReleaseValue);
  v->data = nullptr;
  if (outermost) freeingPlainly = false;
  return true;
}

// _del runs once: a script it runs may take a hold on the dying value (a
// pin, a reference made meanwhile is refused), and then the record waits for
// the hold to go, freed without a second _del.
[[gnu::noinline]] static void FreeWithDel(Value* v) {
  if (!v->dying && (TextReleasedDirectly(v) || QueueFreedDirectly(v))) {
    FreeValueRecord(v);
    return;
  }
  if (!v->dying && freeNesting >= kMaxFreeNesting) {
    waitingFrees.push_back(v);
    return;
  }
  if (!v->dying) {
    v->dying = true;
    {
      Nesting nesting(freeNesting);
      ReleaseData(v);
    }
    if (freeNesting == 0) FreeWaiting();
    if (v->pins) {
      PutOffFree(v);
      return;
    }
  }
  FreeValueRecord(v);
}

void FreeValue(Value* v) {
  if (!v) return;
  if (v->pins)
    PutOffFree(v);
  else if ((v->scope & ScopeReference) || ReleasedDirectly(v))
    FreeValueRecord(v);
  else
    FreeWithDel(v);
}

int QueueCopyDepth = 0;

bool QueueOwns(int slot) { return queueOwn.Is(slot); }

namespace {

// Set while a queue is copied directly: the values below it were found
// plain already.
bool& copyingPlainly = Core.copyingPlainly;

// Whether copying v by its class's own _new and _set can run nothing else
// and fail in no way: a number of a class that holds its own two, or a queue
// (the queue class holding its own) with a list whose items are all plain,
// nested no deeper than the copy depth allows (the queues of a tree).
bool PlainToCopy(const Value* v, int depth) {
  if (NumberClass* n = NumberClassOf(v->cls)) return v->data && n->own.Is(SlotNew) && n->own.Is(SlotSet);
  if (v->cls != Classes.queue || !v->data || (v->scope & ScopeObject)) return false;
  if (QueueCopyDepth + depth >= kMaxCopyDepth || !queueOwn.Is(SlotNew) || !queueOwn.Is(SlotSet)) return false;
  for (const Item* i = static_cast<const List*>(v->data)->first; i; i = i->next)
    if (!PlainToCopy(static_cast<const Value*>(i->data), depth + 1)) return false;
  return true;
}

// A copy of a plain queue into a fresh record, as the queue class's own _new
// (an empty list) and _set (a copy of each item in order) make it.
bool QueueCopiedDirectly(Value* to, const Value* from) {
  if (!kFastPaths || from->cls != Classes.queue) return false;
  bool outermost = !copyingPlainly;
  if (outermost && !PlainToCopy(from, 0)) return false;
  copyingPlainly = true;
  to->data = NewList(sizeof(Value));
  to->scope = ScopeBuiltin;
  CopyList(static_cast<const List*>(from->data), static_cast<List*>(to->data), nullptr, CopyValueInto);
  if (outermost) copyingPlainly = false;
  return true;
}

}  // namespace

int CopyValueInto(const void* source, void* record) {
  auto* from = static_cast<Value*>(const_cast<void*>(source));
  auto* to = static_cast<Value*>(record);
  SetValueClass(to, from->cls);
  if (QueueCopiedDirectly(to, from)) return 1;
  if (!MadeDirectly(to)) CallSpecial(to->cls, SlotNew, NewArgumentsRequest(), to, false, true);
  if (!ErrorPending) SetValue(to, from);
  return ErrorPending ? 0 : 1;
}

void ReplaceText(StringData* cell, char* text) {
  FreeText(cell->text);
  cell->text = text;
  cell->length = 0;
  cell->capacity = 0;
}

void SetCopiedText(StringData* cell, char* text, std::size_t size) {
  cell->text = text;
  // Blocks past what the length field holds stay unmeasured, as before.
  if (size >= UINT32_MAX) {
    cell->length = 0;
    cell->capacity = 0;
    return;
  }
  const void* zero = std::memchr(text, 0, size);
  cell->length = static_cast<uint32_t>(zero ? static_cast<const char*>(zero) - text : size);
  cell->capacity = static_cast<uint32_t>(size + 1);
}

void ReplaceText(StringData* cell, char* text, std::size_t size) {
  FreeText(cell->text);
  SetCopiedText(cell, text, size);
}

void AppendText(StringData* cell, std::string_view more) {
  const std::size_t have = cell->capacity ? cell->length : std::strlen(cell->text);
  const std::size_t need = have + more.size() + 1;
  if (need > cell->capacity) {
    // Doubling makes a text built by n appends cost O(n) copies in all. The
    // appended text may lie in the old block: it is copied before that goes.
    std::size_t grown = std::max<std::size_t>({need, std::size_t(cell->capacity) * 2, 32});
    char* block = NewTextBlock(grown);
    std::memcpy(block, cell->text, have);
    std::memcpy(block + have, more.data(), more.size());
    FreeText(cell->text);
    cell->text = block;
    cell->capacity = static_cast<uint32_t>(grown);
  } else {
    std::memmove(cell->text + have, more.data(), more.size());
  }
  cell->length = static_cast<uint32_t>(have + more.size());
  cell->text[cell->length] = 0;
}

}  // namespace zelmar
