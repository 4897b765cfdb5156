// stub_others.cpp - temporary tables of the other classes and std.
#include "builtins/native.h"
#include "core/error.h"
#include "core/object.h"
#include "core/token.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// Supplies temporary tables for the classes that are not plain numbers, and a small std whose
// entries are placeholders. Where a class allocates storage, its _new function hangs it on the
// current value's data and its _del function releases it with the matching call. The Describe
// functions at the end enter these in the class tables.
Value* BoolNew() {
  This()->data = HeapAlloc(sizeof(int32_t));
  This()->scope |= ScopeBuiltin;
  return nullptr;
}
Value* BoolDel() {
  HeapFree(This()->data, sizeof(int32_t));
  return nullptr;
}
Value* StringNew() {
  auto* cell = NewRecord<StringData>();
  // Each new string gets a text of its own, so StringSet and StringDel can free it like one
  // assigned later.
  cell->text = CopyText("");
  This()->data = cell;
  This()->scope |= ScopeBuiltin;
  return nullptr;
}
Value* StringDel() {
  auto* cell = static_cast<StringData*>(This()->data);
  if (cell) {
    FreeText(cell->text);
    FreeRecord(cell);
  }
  return nullptr;
}
Value* StringSet() {
  Value* source = PopArgument();
  if (source && source->cls == Classes.string) {
    // The copy is made before the old text is freed, so assigning a string to itself still reads
    // live text.
    char* copy = CopyText(TextOf(source));
    FreeText(TextOf(This()));
    TextOf(This()) = copy;
  } else {
    RaiseError("Not yet available: conversion");
  }
  return This();
}
Value* QueueNew() {
  This()->data = NewList(sizeof(Value));
  This()->scope |= ScopeBuiltin;
  return nullptr;
}
Value* QueueDel() {
  FreeList(static_cast<List*>(This()->data), ReleaseValue);
  return nullptr;
}
Value* BlockDel() {
  FreeTokenList(static_cast<List*>(This()->data));
  return nullptr;
}
Value* ObjectDel() {
  // A reference does not own its object, so deleting the reference leaves the object alive.
  if (!(This()->scope & ScopeReference) && This()->data)
    FreeObject(static_cast<Object*>(This()->data));
  return nullptr;
}
Value* Nothing() { return nullptr; }
Value* VariantNew() {
  // Only the scope flag is set and data stays as it was; variant and reference share this
  // function.
  This()->scope |= ScopeBuiltin;
  return nullptr;
}

}  // namespace

void DescribeBool(TableBuilder& t) { t.Function("_new", BoolNew).Function("_del", BoolDel); }
void DescribeString(TableBuilder& t) {
  t.Function("_new", StringNew).Function("_del", StringDel).Function("_set", StringSet);
}
void DescribeQueue(TableBuilder& t) { t.Function("_new", QueueNew).Function("_del", QueueDel); }
void DescribeBlock(TableBuilder& t) { t.Function("_del", BlockDel); }
void DescribePointer(TableBuilder& t) { t.Function("_new", Nothing); }
void DescribeObject(TableBuilder& t) { t.Function("_del", ObjectDel); }
void DescribeVariant(TableBuilder& t) { t.Function("_new", VariantNew); }
void DescribeReference(TableBuilder& t) { t.Function("_new", VariantNew); }

void DescribeStandardLibrary(TableBuilder& t) {
  t.Function("classOf", NotYetAvailable)
      .Group("argument", [](TableBuilder& g) {
        g.Function("count", NotYetAvailable).Function("queue", NotYetAvailable);
      }, {"arg"});
}

}  // namespace zelmar
