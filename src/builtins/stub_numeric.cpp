// stub_numeric.cpp - temporary tables of the numeric classes: data management only.
#include <cstring>

#include "builtins/native.h"
#include "core/error.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// Gives the four numeric classes one set of templated functions that allocate, free and copy a
// block of sizeof(T) bytes. Describe enters them in a class table, and the functions at the end
// pick T for each class.
template <class T> Value* NewScalar() {
  This()->data = HeapAlloc(sizeof(T));
  This()->scope |= ScopeBuiltin;
  return nullptr;
}

template <class T> Value* DelScalar() {
  HeapFree(This()->data, sizeof(T));
  This()->data = nullptr;
  return nullptr;
}

template <class T> Value* SetScalar() {
  Value* source = PopArgument();
  // Equal classes mean equal block sizes, so the copy fits; a missing source or another class
  // leaves the number unchanged.
  if (source && source->cls == This()->cls) std::memcpy(This()->data, source->data, sizeof(T));
  else RaiseError("Not yet available: conversion");
  return This();
}

template <class T> void Describe(TableBuilder& t) {
  t.Function("_new", NewScalar<T>).Function("_del", DelScalar<T>).Function("_set", SetScalar<T>)
      .Function("_def", SetScalar<T>);
}

}  // namespace

void DescribeInteger(TableBuilder& t) { Describe<int32_t>(t); }
void DescribeFloat(TableBuilder& t) { Describe<float>(t); }
void DescribeQuad(TableBuilder& t) { Describe<int64_t>(t); }
void DescribeDouble(TableBuilder& t) { Describe<double>(t); }

}  // namespace zelmar
