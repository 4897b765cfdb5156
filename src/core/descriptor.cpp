// descriptor.cpp - ExtractObject and the table writer.
#include "core/descriptor.h"

#include <cstring>

#include "core/value.h"

namespace zelmar {

namespace {

// Reads a NUL-terminated name and moves past it.
std::string_view ReadName(const unsigned char*& p) {
  // The view points into the table without copying, so the table must stay in place while the name
  // is in use.
  auto* start = reinterpret_cast<const char*>(p);
  std::size_t length = std::strlen(start);
  p += length + 1;
  return {start, length};
}

// Values follow names of any length and so may lie unaligned; copying the bytes avoids a
// misaligned read.
template <class T> T ReadRaw(const unsigned char*& p) {
  T value;
  std::memcpy(&value, p, sizeof(T));
  p += sizeof(T);
  return value;
}

Value* ReadConstant(const unsigned char*& p) {
  // The type byte decides how far p moves. Each width must match what TableBuilder wrote, or the
  // next entry would be read from the middle of this value.
  switch (*p++) {
    case ConstInteger: return CreateIValue(ReadRaw<int32_t>(p));
    case ConstFloat: return CreateFValue(ReadRaw<float>(p));
    case ConstQuad: return CreateQValue(ReadRaw<int64_t>(p));
    case ConstDouble: return CreateDValue(ReadRaw<double>(p));
    default: return CreateBValue(ReadRaw<int8_t>(p));  // ConstBool
  }
}

}  // namespace

const unsigned char* ExtractObject(Object* group, const unsigned char* p) {
  // The 0 byte that ends the loop is consumed by the test, which leaves p just past the table.
  while (unsigned char kind = *p++) {
    std::string_view name = ReadName(p);
    Object* made = nullptr;
    if (kind == EntryGroup) {
      made = CreateGroup(name, group);
      // The nested call takes the children and their final 0, so p then stands at the group's
      // aliases.
      p = ExtractObject(made, p);
    } else if (kind == EntryFunction) {
      // The name was read before this call, so moving p inside the argument list does not depend
      // on the order of evaluation.
      made = CreateFunction(name, ReadRaw<NativeRoutine>(p), group);
    } else {
      made = CreateVariable(name, ReadConstant(p), group);
    }
    while (*p >= 33) CreateAlias(ReadName(p), made, group);
  }
  return p;
}

// The text must hold no 0 byte, since the reader ends the name at the first one.
void TableBuilder::Text(std::string_view text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back(0);
}

void TableBuilder::Bytes(const void* data, std::size_t size) {
  auto* b = static_cast<const unsigned char*>(data);
  bytes_.insert(bytes_.end(), b, b + size);
}

// Aliases carry no count or mark. The reader takes any byte from 33 up after an entry as the start
// of another alias, so each must begin with such a character; lower bytes are entry kinds or the
// final 0.
void TableBuilder::AliasNames(Aliases aliases) {
  for (std::string_view alias : aliases) Text(alias);
}

TableBuilder& TableBuilder::Function(std::string_view name, NativeRoutine routine, Aliases aliases) {
  bytes_.push_back(EntryFunction);
  Text(name);
  Bytes(&routine, sizeof routine);
  AliasNames(aliases);
  return *this;
}

TableBuilder& TableBuilder::Group(std::string_view name, const std::function<void(TableBuilder&)>& children,
                                  Aliases aliases) {
  bytes_.push_back(EntryGroup);
  Text(name);
  // The children go into a builder of their own, whose Finish adds the 0 that ends the reader's
  // nested call; the group's aliases must follow that 0.
  TableBuilder inner;
  children(inner);
  std::vector<unsigned char> table = inner.Finish();
  bytes_.insert(bytes_.end(), table.begin(), table.end());
  AliasNames(aliases);
  return *this;
}

// `size` must be the width ReadConstant reads for `type`. An integer "n" of 5 becomes the bytes 3,
// 'n', 0, 0, then 5, 0, 0, 0 on a little-endian machine.
void TableBuilder::Constant(std::string_view name, DescriptorType type, const void* data, std::size_t size,
                            Aliases aliases) {
  bytes_.push_back(EntryConstant);
  Text(name);
  bytes_.push_back(type);
  Bytes(data, size);
  AliasNames(aliases);
}

TableBuilder& TableBuilder::Integer(std::string_view name, int32_t value, Aliases aliases) {
  Constant(name, ConstInteger, &value, sizeof value, aliases);
  return *this;
}
TableBuilder& TableBuilder::Float(std::string_view name, float value, Aliases aliases) {
  Constant(name, ConstFloat, &value, sizeof value, aliases);
  return *this;
}
TableBuilder& TableBuilder::Quad(std::string_view name, int64_t value, Aliases aliases) {
  Constant(name, ConstQuad, &value, sizeof value, aliases);
  return *this;
}
TableBuilder& TableBuilder::Double(std::string_view name, double value, Aliases aliases) {
  Constant(name, ConstDouble, &value, sizeof value, aliases);
  return *this;
}
TableBuilder& TableBuilder::Bool(std::string_view name, int8_t value, Aliases aliases) {
  Constant(name, ConstBool, &value, sizeof value, aliases);
  return *this;
}

std::vector<unsigned char> TableBuilder::Finish() const {
  // The 0 goes onto a copy, so entries can still be added to the builder and Finish called again.
  std::vector<unsigned char> table = bytes_;
  table.push_back(0);
  return table;
}

}  // namespace zelmar
