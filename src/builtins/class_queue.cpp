// class_queue.cpp - the queue class: an ordered list of owned values.
#include <algorithm>
#include <string>
#include <vector>

#include "builtins/class_support.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/formatting.h"
#include "core/nesting.h"
#include "core/object.h"
#include "core/special.h"
#include "eval/evaluator.h"
#include "eval/operators.h"
#include "frontend/vocabulary.h"

namespace zelmar {

namespace {

// Items that are short share a line of up to this many characters.
constexpr std::size_t kLineWidth = 30;
// Queues inside queues deeper than this (a queue that holds itself) end the
// text form with an error instead of a stack overflow.
constexpr int kMaxFormDepth = 200;
int formDepth = 0;

Value* Self() { return ThisOf(Classes.queue); }

// Counts the queue copies under way; false, with the error raised, when they
// nest deeper than kMaxCopyDepth.
struct CopyNesting {
  bool ok = QueueCopyDepth < kMaxCopyDepth;
  CopyNesting() {
    if (ok)
      ++QueueCopyDepth;
    else
      RaiseError("A queue that holds itself can not be copied.");
  }
  ~CopyNesting() {
    if (ok) --QueueCopyDepth;
  }
};

// The item list of a queue, made (empty) when the record has none.
List* Items(Value* self) {
  if (!self->data) {
    self->data = NewList(sizeof(Value));
    self->scope &= ~ScopeReference;
  }
  return static_cast<List*>(self->data);
}

Value* ValueAt(const Item* item) { return static_cast<Value*>(item->data); }

// A queue on a running context's argument queue (argument\queue) holds the
// caller's values, not its own: the methods that would free items refuse it.
// A reference to a queue variable shares a list that its variable owns, and
// frees items like the variable would.
bool RefusesFreeing(const Value* self) {
  if (!BorrowsData(self)) return false;
  if (IsArgumentQueue(static_cast<const List*>(self->data)))
    RaiseError("Values of an argument queue can't be freed!");
  else
    RaiseError("Values of a queue literal can't be freed!");
  return true;
}

// A walk over the list is under way (List::busy): taking items out of it
// now would free what the walk holds, so it is refused.
bool RefusesChange(const List* list) {
  if (!list->busy) return false;
  RaiseError("The queue is in use and can not be changed.");
  return true;
}

// The item an index argument names (its first data word), or null.
Item* IndexedItem(List* list, const Value* index) { return index->data ? ItemAt(list, FirstWord(index)) : nullptr; }

// False, with the too-large error raised, when `list` holds as many items as
// a queue may and `adding` more are asked for.
bool HasRoom(const List* list, int64_t adding = 1) {
  if (list->count + adding <= kMaxItems) return true;
  RaiseTooLarge();
  return false;
}

// Moves every item of `from` into `into`, at the front or at the end, in order.
void MoveItems(List* from, List* into, bool atFront) {
  CopyList(from, into, atFront ? nullptr : into->last, nullptr);
  FreeList(from, nullptr);
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  if (self->data && !(self->scope & ScopeReference)) {
    if (RefusesChange(static_cast<List*>(self->data))) return nullptr;
    FreeList(static_cast<List*>(self->data), ReleaseValue);
  }
  self->data = NewList(sizeof(Value));
  self->scope = ScopeBuiltin;
  return nullptr;
}

// Value copies of all arguments go to the front; the argument queue is emptied
// (freeing only the copies it owns).
Value* Def() {
  Value* self = Self();
  if (!self) return nullptr;
  if (!HasRoom(Items(self), Current->arguments->count)) {
    ClearArguments(Current->arguments);
    return nullptr;
  }
  List* copies = NewList(sizeof(Value));
  bool copied = CopyList(Current->arguments, copies, nullptr, CopyValueInto) != nullptr;
  ClearArguments(Current->arguments);
  if (!copied) {
    FreeList(copies, ReleaseValue);
    return nullptr;
  }
  MoveItems(copies, Items(self), true);
  return nullptr;
}

Value* Del() {
  Value* self = Self();
  if (!self) return nullptr;
  if (!(self->scope & ScopeReference)) {
    // A walk over the items (a copy of this queue under way) still reads
    // them: the list is left to it, and the last walk frees it.
    auto* list = static_cast<List*>(self->data);
    if (list && list->busy)
      list->busy |= kListOrphaned;
    else
      FreeList(list, ReleaseValue);
  }
  self->data = nullptr;
  return nullptr;
}

Value* IsTrue() {
  Value* self = Self();
  return self ? PushBValue(Items(self)->count > 0) : nullptr;
}

Value* Count() {
  Value* self = Self();
  return self ? PushIValue(Items(self)->count) : nullptr;
}

// append and prepend: a duplicate of each argument.
// Puts a value the queue method made into the queue's list. A queue that owns
// its list owns the value. An argument queue (argument\queue) owns only such
// values, marked as its own; a queue literal owns nothing, and its elements
// live as long as the statement, so the value joins them as a temporary.
void Insert(Value* self, List* list, Value* made, bool atFront) {
  if (BorrowsData(self)) {
    if (IsArgumentQueue(list))
      made->argumentCopy = true;
    else
      AddTemporary(made);
  }
  if (atFront)
    PrependItem(list, made);
  else
    AppendItem(list, made);
}

Value* AddCopies(bool atFront) {
  Value* self = Self();
  if (!self) return nullptr;
  List* list = Items(self);
  while (Value* argument = PopArgument()) {
    if (!HasRoom(list)) return nullptr;
    Value* copy = DuplicateValue(argument);
    if (!copy) return nullptr;
    Insert(self, list, copy, atFront);
  }
  return nullptr;
}

Value* AddReferences(bool atFront) {
  Value* self = Self();
  if (!self) return nullptr;
  List* list = Items(self);
  while (Value* argument = PopArgument()) {
    if (!HasRoom(list)) return nullptr;
    // Borrowed data is kept as a copy: nothing would keep the data for the item.
    Value* reference = BorrowsData(argument) ? DuplicateValue(argument) : CreateReferenceValue(argument);
    if (!reference) return nullptr;
    Insert(self, list, reference, atFront);
  }
  return nullptr;
}

// appendValue and prependValue: a new value of the class named by the first
// argument, defined by the remaining arguments.
Value* AddNewValue(bool atFront) {
  Value* self = Self();
  Value* named = self ? PopArgument() : nullptr;
  if (!named) return nullptr;
  Object* cls = ValueP(named);
  if (ErrorPending) return nullptr;
  if (!cls || !cls->isGroup()) {
    RaiseError("\"queue:" + std::string(RunningFunction->nameText()) + "\" needs a class!");
    return nullptr;
  }
  if (!HasRoom(Items(self))) return nullptr;
  Value* made = CreateClassValue(cls, nullptr);
  if (!ErrorPending) CallSpecial(made->cls, SlotDef, kShareArguments, made, false, true);
  if (ErrorPending) {
    FreeValue(made);
    return nullptr;
  }
  Insert(self, Items(self), made, atFront);
  return made;
}

Value* Append() { return AddCopies(false); }
Value* Prepend() { return AddCopies(true); }
Value* AppendReference() { return AddReferences(false); }
Value* PrependReference() { return AddReferences(true); }
Value* AppendValue() { return AddNewValue(false); }
Value* PrependValue() { return AddNewValue(true); }

// The items named by the indices, counted before anything is removed.
// The items are unlinked while the list is marked busy and released after:
// an item's _del may try to change the queue, which is refused meanwhile.
Value* Remove() {
  Value* self = Self();
  if (!self || RefusesFreeing(self)) return nullptr;
  List* list = Items(self);
  if (RefusesChange(list)) return nullptr;
  std::vector<Item*> found;
  while (Value* index = PopArgument()) {
    Item* item = IndexedItem(list, index);
    if (item && std::find(found.begin(), found.end(), item) == found.end()) found.push_back(item);
  }
  ListWalk walk(list);
  for (Item* item : found) RemoveItem(list, item, ReleaseValue);
  return nullptr;
}

Value* Random() {
  Value* self = Self();
  Item* item = self ? RandomItem(Items(self)) : nullptr;
  return item ? ValueAt(item) : nullptr;
}

// Every item becomes a duplicate of the argument. The copies are made first,
// so an argument that is itself an item is still whole while it is copied.
Value* Fill() {
  Value* self = Self();
  if (!self) return nullptr;
  Value* source = PopArgument();
  if (!source) return self;
  if (RefusesFreeing(self)) return nullptr;
  List* list = Items(self);
  if (RefusesChange(list)) return nullptr;
  ListWalk walk(list);
  std::vector<Value*> copies;
  copies.reserve(static_cast<std::size_t>(list->count));
  for (int32_t i = 0; i < list->count; ++i) {
    Value* copy = DuplicateValue(source);
    if (!copy) {
      for (Value* made : copies) FreeValue(made);
      return nullptr;
    }
    copies.push_back(copy);
  }
  // Each item takes its copy before the old value goes: the old one's _del
  // sees the queue whole. What it adds meanwhile is not filled.
  std::size_t next = 0;
  for (Item* item = list->first; item && next < copies.size(); item = item->next) {
    Value* old = ValueAt(item);
    item->data = copies[next++];
    FreeValue(old);
  }
  return self;
}

// A copy of v made as deep queue copies are made (_new, then _set), handed
// to the current argument queue, which owns it until it is popped or dropped
// (context.h). False, with nothing left over, when the copy fails.
bool PushCopy(Value* v) {
  Value* copy = NewValueRecord(v->cls);
  if (!CopyValueInto(v, copy)) {
    FreeValue(copy);
    return false;
  }
  AppendArgumentCopy(Current->arguments, copy);
  return true;
}

// push adds copies of the items to the current argument queue, pushReference
// the items themselves, which the queue value keeps owning. The item count is
// taken first, as the argument queue may be this very list.
Value* PushItems(bool references) {
  Value* self = Self();
  if (!self) return nullptr;
  List* list = Items(self);
  if (!HasRoom(Current->arguments, list->count)) return nullptr;
  Item* item = list->first;
  for (int32_t n = list->count; n > 0 && item; --n, item = item->next) {
    // A reference to the item, owned by the queue like a copy: the item's
    // queue may go before the reference is popped.
    if (references)
      AppendArgumentCopy(Current->arguments, CreateReferenceValue(ValueAt(item)));
    else if (!PushCopy(ValueAt(item)))
      return nullptr;
  }
  return nullptr;
}

Value* Push() { return PushItems(false); }
Value* PushReference() { return PushItems(true); }

// Assignment: a queue of the same length is assigned item by item, any other
// queue replaces the items by copies, any other value is assigned to each
// item. The lists stay busy meanwhile: the items' _set may run scripts.
Value* Set() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  CopyNesting nesting;
  if (!nesting.ok) return nullptr;
  List* list = Items(self);
  // A part of this queue (q = q[0]) is copied first: clearing the queue
  // would free it.
  if (source->data && HoldsValue(self, source)) {
    source = DuplicateAsTemporary(source);
    if (!source) return nullptr;
  }
  List* from = source->cls == Classes.queue ? Items(source) : nullptr;
  if (from && from->count != list->count && (RefusesFreeing(self) || RefusesChange(list))) return nullptr;
  ListWalk walk(list);
  ListWalk walkSource(from);
  if (!from) {
    for (Item* item = list->first; item; item = item->next) {
      SetValue(ValueAt(item), source);
      if (ErrorPending) return nullptr;
    }
  } else if (from->count == 0) {
    ClearList(list, ReleaseValue);
  } else if (from->count == list->count) {
    for (Item *to = list->first, *item = from->first; to && item; to = to->next, item = item->next) {
      SetValue(ValueAt(to), ValueAt(item));
      if (ErrorPending) return nullptr;
    }
  } else {
    List* copies = NewList(sizeof(Value));
    if (!CopyList(from, copies, nullptr, CopyValueInto)) {
      FreeList(copies, ReleaseValue);
      return nullptr;
    }
    ClearList(list, ReleaseValue);
    MoveItems(copies, list, false);
  }
  return source;
}

// A new queue of references: item-wise differences, or the items that the
// argument queue does not hold.
Value* Sub() {
  // Queues inside queues subtract item by item without the evaluator: a
  // queue that holds itself would recurse until the stack runs out.
  if (NestingTooDeep()) return nullptr;
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  List* list = Items(self);
  ListWalk walk(list);
  ListWalk walkOther(other->cls == Classes.queue ? Items(other) : nullptr);
  List* result = NewList(sizeof(Value));
  auto difference = [&](Value* item, Value* by) {
    Value* r = CallSpecial(item->cls, SlotSub, ListOf1(by), item, true, true);
    if (!ErrorPending) AppendItem(result, CreateReferenceValue(r));
  };
  if (other->cls != Classes.queue) {
    for (Item* item = list->first; item && !ErrorPending; item = item->next) difference(ValueAt(item), other);
  } else if (List* from = Items(other); from->count == list->count) {
    for (Item *item = list->first, *by = from->first; item && by && !ErrorPending; item = item->next, by = by->next)
      difference(ValueAt(item), ValueAt(by));
  } else {
    for (Item* item = list->first; item && !ErrorPending; item = item->next) {
      bool held = false;
      for (Item* by = from->first; by && !held && !ErrorPending; by = by->next) {
        Value* equal = CallSpecial(ValueAt(item)->cls, SlotEq, ListOf1(ValueAt(by)), ValueAt(item), true, true);
        held = !ErrorPending && TruthOf(equal) != 0;
      }
      if (!held && !ErrorPending) AppendItem(result, CreateReferenceValue(ValueAt(item)));
    }
  }
  if (ErrorPending) {
    FreeList(result, ReleaseValue);
    return nullptr;
  }
  return PushQueueValue(result, 0);
}

// The item values of a queue, pinned for a walk that runs scripted methods
// (an item class's _add or _form), which may change or free the queue: the
// walk goes over the items as they were, and an item freed meanwhile is
// skipped. The queue value itself is pinned too.
class ItemSnapshot {
 public:
  explicit ItemSnapshot(Value* self) : self_(self) {
    PinValue(self_);
    List* list = Items(self);
    values_.reserve(static_cast<std::size_t>(list->count));
    for (Item* item = list->first; item; item = item->next) {
      values_.push_back(ValueAt(item));
      PinValue(values_.back());
    }
  }
  ~ItemSnapshot() {
    if (watch_.Unwinding()) return;  // the items stay pinned: leaked, not freed under a dead frame
    for (Value* v : values_) UnpinValue(v);
    UnpinValue(self_);
  }
  ItemSnapshot(const ItemSnapshot&) = delete;
  ItemSnapshot& operator=(const ItemSnapshot&) = delete;
  const std::vector<Value*>& values() const { return values_; }

 private:
  Value* self_;
  std::vector<Value*> values_;
  UnwindWatch watch_;
};

// The first item's class accumulates the items with "+": a copy of the first
// item, to which each further sum is assigned. Null on an error.
Value* Accumulated(Value* self) {
  List* list = Items(self);
  if (list->count == 0) {
    RaiseError("\"queue:" + std::string(RunningFunction->nameText()) + "\" used on an empty queue!");
    return nullptr;
  }
  ItemSnapshot items(self);
  Value* first = items.values().front();
  Value* sum = PushClassValue(first->cls, first);
  for (std::size_t i = 1; i < items.values().size() && !ErrorPending; ++i) {
    Value* item = items.values()[i];
    if (item->freeLater) continue;
    Value* added = OperateValue(OpAdd, sum, item);
    if (!ErrorPending) SetValue(sum, added);
  }
  return ErrorPending ? nullptr : sum;
}

Value* Sum() {
  Value* self = Self();
  return self ? Accumulated(self) : nullptr;
}

// integer and float sums give a float; any other class divides itself.
Value* Average() {
  Value* self = Self();
  int32_t count = self ? Items(self)->count : 0;  // before the items' _add can change it
  Value* sum = self ? Accumulated(self) : nullptr;
  if (!sum) return nullptr;
  if (sum->cls == Classes.integer) return PushFValue(static_cast<float>(static_cast<double>(IntOf(sum)) / count));
  if (sum->cls == Classes.floating) return PushFValue(FloatOf(sum) / static_cast<float>(count));
  return CallSpecial(sum->cls, SlotDiv, ListOf1(PushIValue(count)), sum, true, true);
}

// Every line break of an item's text followed by one blank.
std::string ContinuedLines(const std::string& text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.append(text, from, at + 2 - from) += ' ';
  return out.append(text, from, std::string::npos);
}

// "[" and the items' texts: short ones share lines of up to 30 characters,
// every continuation line starts with one blank; "]".
Value* Form() {
  Value* self = Self();
  if (!self) return nullptr;
  List* list = Items(self);
  if (list->count == 0) return PushSValue("[]");
  if (formDepth >= kMaxFormDepth) {
    RaiseError("The text of a queue that holds itself does not end.");
    return nullptr;
  }
  Nesting nesting(formDepth);
  std::string text = "[";
  std::string line;
  ItemSnapshot items(self);
  const std::vector<Value*>& values = items.values();
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string form = values[i]->freeLater ? std::string("<DELETED>") : FormValue(values[i]);
    if (ErrorPending) break;
    bool more = i + 1 < values.size();
    if (form.find("\r\n") != std::string::npos) {
      if (!line.empty()) {
        text += line + ",\r\n ";
        line.clear();
      }
      text += ContinuedLines(form);
      if (more) text += ",\r\n ";
    } else if (line.size() + form.size() <= kLineWidth) {
      line += form;
      if (more) line += ", ";
    } else {
      text += line + form;
      line.clear();
      if (more) text += ",\r\n ";
    }
  }
  if (ErrorPending) return nullptr;
  return PushSValue(text + line + "]");
}

// Indexing: one index gives the item itself, several a queue of references.
Value* Args() {
  Value* self = Self();
  if (!self || ArgumentCount() == 0) return nullptr;
  List* list = Items(self);
  if (ArgumentCount() == 1) {
    Value* index = PopArgument();
    Item* item = IndexedItem(list, index);
    return item ? ValueAt(item) : index;
  }
  List* result = NewList(sizeof(Value));
  while (Value* index = PopArgument())
    if (Item* item = IndexedItem(list, index)) AppendItem(result, CreateReferenceValue(ValueAt(item)));
  return PushQueueValue(result, 0);
}

}  // namespace

void DescribeQueue(TableBuilder& t) {
  t.Function("count", Count)
      .Function("append", Append)
      .Function("appendReference", AppendReference, {"appendRef"})
      .Function("appendValue", AppendValue)
      .Function("prepend", Prepend)
      .Function("prependReference", PrependReference, {"prependRef"})
      .Function("prependValue", PrependValue)
      .Function("remove", Remove, {"rem"})
      .Function("sum", Sum)
      .Function("average", Average)
      .Function("random", Random, {"rand"})
      .Function("fill", Fill)
      .Function("push", Push)
      .Function("pushReference", PushReference, {"pushRef"})
      .Function("_new", New)
      .Function("_def", Def)
      .Function("_del", Del)
      .Function("_true?", IsTrue)
      .Function("_set", Set)
      .Function("_sub", Sub)
      .Function("_form", Form)
      .Function("_args", Args, {"index"});
}

}  // namespace zelmar
