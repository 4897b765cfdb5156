// own_methods.h - whether a builtin class still holds the methods start-up gave it.
#pragma once
#include <cstdint>

#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// While a builtin class's slot holds the method start-up made for it, the
// evaluator may do that method's work in place of calling it (an integer
// addition, a number made or dropped); a method a script put there is called.
// One record per class: its own methods, and which slots still hold them, a
// bit per slot, asked again only after a slot changed somewhere
// (SlotChanges). Constant-initialised: start-up fills it while the library
// is still loading.
struct OwnMethods {
  struct Own {
    Object* method;
    NativeRoutine entry;
  };

  constexpr explicit OwnMethods(Object* BuiltinClasses::*of) : cls(of) {}

  Object* BuiltinClasses::*cls;   // the class, as a member of Classes
  uint64_t mask = 0;              // the slots that hold their own method
  uint64_t asked = ~uint64_t{0};  // SlotChanges when mask was found
  Own methods[kSlotCount] = {};

  // Notes the class's methods as they are now (start-up, or a test putting
  // them back).
  void Remember() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      Object* m = (Classes.*cls)->group()->slots[slot];
      methods[slot] = m && m->isFunction() ? Own{m, m->function()->entry} : Own{};
    }
    asked = SlotChanges - 1;  // asked anew at the next test
  }
  bool Is(int slot) {
    if (__builtin_expect(asked != SlotChanges, 0)) Ask();
    return (mask >> slot) & 1;
  }

 private:
  static_assert(kSlotCount <= 64, "a bit per slot");
  bool Holds(int slot) const {
    Object* m = (Classes.*cls)->group()->slots[slot];
    const Own& own = methods[slot];
    return m && m == own.method && m->function()->functionKind == FunctionKind::Native &&
           m->function()->entry == own.entry;
  }
  [[gnu::noinline]] void Ask() {
    mask = 0;
    for (int s = 0; s < kSlotCount; ++s)
      if (Holds(s)) mask |= uint64_t{1} << s;
    asked = SlotChanges;
  }
};

}  // namespace zelmar
