// name_cache.cpp - the lexer's cache of recently met names.
#include "frontend/name_cache.h"

#include <cstdint>

namespace zelmar {

NameCache::NameCache(std::size_t textLength) : size_(kMinSlots) {
  // About one slot per 16 characters of text.
  while (size_ < kMaxSlots && size_ * 16 < textLength) size_ *= 2;
}

NameCache::~NameCache() {
  for (Name* name : slots_) ReleaseName(name);
}

// FNV-1a: cheap on the short words of source text.
static std::size_t HashWord(std::string_view word) {
  uint32_t h = 2166136261u;
  for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

Name* NameCache::Get(std::string_view word) {
  if (slots_.empty()) slots_.assign(size_, nullptr);
  Name*& slot = slots_[HashWord(word) & (size_ - 1)];
  if (slot && slot->view() == word) return RetainName(slot);
  Name* name = InternName(word);
  ReleaseName(slot);
  slot = RetainName(name);
  return name;
}

}  // namespace zelmar
