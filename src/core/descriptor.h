// descriptor.h - library descriptor tables: reading them, and writing them.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/object.h"

namespace zelmar {

// Entry kinds and constant types of the table format.
enum DescriptorKind : unsigned char { EntryGroup = 1, EntryFunction = 2, EntryConstant = 3 };
enum DescriptorType : unsigned char { ConstInteger = 0, ConstFloat = 1, ConstQuad = 2, ConstDouble = 3, ConstBool = 5 };

// Creates the objects a table describes under `group`; gives the position just
// past the table's final 0 byte. A routine reference is a pointer-sized
// little-endian address.
const unsigned char* ExtractObject(Object* group, const unsigned char* table);

// Writes a table in the same format, so that the library's own tables read like
// the tree they describe.
class TableBuilder {
 public:
  using Aliases = std::initializer_list<std::string_view>;
  TableBuilder& Function(std::string_view name, NativeRoutine routine, Aliases aliases = {});
  TableBuilder& Group(std::string_view name, const std::function<void(TableBuilder&)>& children, Aliases aliases = {});
  TableBuilder& Integer(std::string_view name, int32_t value, Aliases aliases = {});
  TableBuilder& Float(std::string_view name, float value, Aliases aliases = {});
  TableBuilder& Quad(std::string_view name, int64_t value, Aliases aliases = {});
  TableBuilder& Double(std::string_view name, double value, Aliases aliases = {});
  TableBuilder& Bool(std::string_view name, int8_t value, Aliases aliases = {});
  // The finished table, with its terminating 0 byte.
  std::vector<unsigned char> Finish() const;

 private:
  void Text(std::string_view text);
  void Bytes(const void* data, std::size_t size);
  void Constant(std::string_view name, DescriptorType type, const void* data, std::size_t size, Aliases aliases);
  void AliasNames(Aliases aliases);
  std::vector<unsigned char> bytes_;
};

}  // namespace zelmar
