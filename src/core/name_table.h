// name_table.h - an open-addressing table from interned names to a group's children.
#pragma once
#include <cstdint>
#include <vector>

#include "core/name.h"

namespace zelmar {

struct Object;

// The index of a large group: each name maps to the first child bearing it
// and the number of children that do. Names are interned, so a key is a
// pointer and its hash is the one the name record keeps. Linear probing in a
// power-of-two table at most half full, and erasing shifts the following
// entries back, so a lookup is a multiply, a shift and a short scan: no
// division and no node per entry, unlike the standard unordered map.
class NameTable {
 public:
  struct Slot {
    const Name* key;  // null: an empty slot
    Object* first;
    uint32_t count;
  };

  explicit NameTable(std::size_t expected = 0) { Resize(CapacityFor(expected)); }

  Slot* Find(const Name* key) {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) return &s;
      if (!s.key) return nullptr;
    }
  }

  // The key's slot, made with first = null and count = 0 when it was missing.
  Slot& Insert(const Name* key) {
    if (Slot* found = Find(key)) return *found;
    if ((size_ + 1) * 2 > slots_.size()) Resize(slots_.size() * 2);
    std::size_t i = Home(key);
    while (slots_[i].key) i = (i + 1) & mask_;
    size_++;
    slots_[i] = Slot{key, nullptr, 0};
    return slots_[i];
  }

  // Empties a slot Find gave, moving back the entries that probed past it.
  void Erase(Slot* slot) {
    std::size_t hole = static_cast<std::size_t>(slot - slots_.data());
    for (std::size_t i = (hole + 1) & mask_; slots_[i].key; i = (i + 1) & mask_) {
      std::size_t home = Home(slots_[i].key);
      // Whether i's home lies cyclically outside (hole, i]: then it may move into the hole.
      bool movable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
      if (movable) {
        slots_[hole] = slots_[i];
        hole = i;
      }
    }
    slots_[hole] = Slot{};
    size_--;
  }

 private:
  static std::size_t CapacityFor(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    return capacity;
  }

  // Fibonacci hashing of the name's own hash: the top bits of the product.
  std::size_t Home(const Name* key) const {
    return static_cast<std::size_t>((static_cast<uint64_t>(key->hash) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  void Resize(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c >>= 1) shift_--;
    size_ = 0;
    for (const Slot& s : old) {
      if (!s.key) continue;
      std::size_t i = Home(s.key);
      while (slots_[i].key) i = (i + 1) & mask_;
      slots_[i] = s;
      size_++;
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 64;  // 64 - log2(capacity)
  std::size_t size_ = 0;
};

}  // namespace zelmar
