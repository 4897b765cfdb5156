// dimensions.cpp - nested queues for a variable defined with dimensions.
#include "core/dimensions.h"

#include <string>

#include "core/call.h"
#include "core/error.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

namespace zelmar {

namespace {

// The size of one dimension; a negative or missing size makes nothing.
int32_t SizeOf(const Item* dimension) {
  auto* v = static_cast<const Value*>(dimension->data);
  if (!v || v->cls != Classes.integer || !v->data) return 0;
  return IntOf(v) > 0 ? IntOf(v) : 0;
}

}  // namespace

// Queues nest one level a dimension; more levels than this could not be
// printed or copied (those stop at the same depth) and would only be made
// and freed by deep recursion.
constexpr int kMaxDimensions = 200;

bool DimensionsTooLarge(const Item* dimension) {
  int64_t total = 1, made = 0;
  int dimensions = 0;
  for (const Item* d = dimension; d; d = d->next)
    if (++dimensions > kMaxDimensions) {
      RaiseError("A variable can not have more than " + std::to_string(kMaxDimensions) + " dimensions.");
      return true;
    }
  for (; dimension; dimension = dimension->next) {
    int32_t n = SizeOf(dimension);
    if (n == 0) return false;
    total *= n;
    made += total;
    if (made > kMaxItems) {
      RaiseTooLarge();
      return true;
    }
  }
  return false;
}

namespace {

List* ShallowCopy(const List* arguments) { return CopyList(arguments, NewList(sizeof(Value)), nullptr, nullptr); }

}  // namespace

void CreateDimensions(List* list, Object* cls, const List* arguments, const Item* dimension) {
  if (!dimension || DimensionsTooLarge(dimension)) return;
  int32_t n = SizeOf(dimension);
  bool last = dimension->next == nullptr;
  for (int32_t i = 0; i < n; ++i) {
    if (last) {
      Value* v = CreateClassValue(cls, nullptr);
      // Appended before _def runs or an error is looked at, so the list already holds the value if
      // either stops the loop.
      AppendItem(list, v);
      if (ErrorPending) return;
      if (arguments) CallSpecial(v->cls, SlotDef, ShallowCopy(arguments), v, false, true);
    } else {
      Value* queue = CreateQueueValue(nullptr, 0);
      AppendItem(list, queue);
      CreateDimensions(static_cast<List*>(queue->data), cls, arguments, dimension->next);
    }
    if (ErrorPending) return;
  }
}

}  // namespace zelmar
