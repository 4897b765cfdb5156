// exports_variables.cpp - variables made by the host and raw access to their data.
#include <cstring>

#include "api/exports.h"
#include "api/host_checks.h"
#include "core/error.h"
#include "platform/heap.h"

using namespace zelmar;

namespace {

// The value of a variable; null for a null handle or any other kind of object.
Value* ValueOf(ZelmarObject* variable) {
  Object* o = O(variable);
  return o && o->isVariable() ? o->variable()->value : nullptr;
}

// Bytes of a numeric data block, 0 for a value without one. The raw readers and
// writers do not convert, but they never reach past the block the class made.
std::size_t ScalarSize(const Value* v) {
  if (!v || !v->data) return 0;
  if (v->cls == Classes.integer || v->cls == Classes.floating || v->cls == Classes.boolean) return 4;
  if (v->cls == Classes.quad || v->cls == Classes.doubleClass) return 8;
  return 0;
}

// Reads the first bytes of the data as T. Every builtin data record is at least
// a machine word, so only the 4-byte numeric blocks need a shorter read.
template <class T> T Read(ZelmarObject* variable) {
  const Value* v = ValueOf(variable);
  T result{};
  if (!v || !v->data) return result;
  std::size_t size = ScalarSize(v);
  std::memcpy(&result, v->data, size && size < sizeof(T) ? size : sizeof(T));
  return result;
}

// Writes T over the first bytes of a numeric block; other data is left alone,
// since its bytes are pointers the class frees later.
template <class T> int32_t Write(ZelmarObject* variable, T x) {
  Value* v = ValueOf(variable);
  if (std::size_t size = ScalarSize(v)) std::memcpy(v->data, &x, size < sizeof(T) ? size : sizeof(T));
  return 0;
}

bool IsString(const Value* v) { return v && v->data && v->cls == Classes.string; }

// A variable made by `make` under a parent that is a group (or none); its
// value is made only then, so a refused parent leaves nothing behind.
template <class Make> ZelmarObject* MadeIn(ZelmarObject* parent, Make make) {
  return ParentIsGroup(O(parent)) ? H(make()) : nullptr;
}

}  // namespace

extern "C" {

ZelmarObject* ZelmarCreateIVariable(const char* name, int32_t i, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateIValue(i), O(parent)); });
}
ZelmarObject* ZelmarCreateFVariable(const char* name, float f, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateFValue(f), O(parent)); });
}
ZelmarObject* ZelmarCreateQVariable(const char* name, int64_t q, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateQValue(q), O(parent)); });
}
ZelmarObject* ZelmarCreateDVariable(const char* name, double d, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateDValue(d), O(parent)); });
}
ZelmarObject* ZelmarCreateBVariable(const char* name, int32_t b, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateBValue(b), O(parent)); });
}
ZelmarObject* ZelmarCreateSVariable(const char* name, const char* text, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreateSValue(In(text)), O(parent)); });
}
ZelmarObject* ZelmarCreatePVariable(const char* name, ZelmarObject* object, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVariable(In(name), CreatePValue(O(object)), O(parent)); });
}
ZelmarObject* ZelmarCreateVVariable(const char* name, ZelmarObject* parent) {
  StartIfStopped();
  return MadeIn(parent, [&] { return CreateVVariable(In(name), O(parent)); });
}

ZelmarValue* ZelmarVariableValue(ZelmarObject* variable) {
  StartIfStopped();
  return H(ValueOf(variable));
}

void* ZelmarVariableMemory(ZelmarObject* variable) {
  StartIfStopped();
  Value* v = ValueOf(variable);
  return v ? v->data : nullptr;
}

int32_t ZelmarVariableI(ZelmarObject* variable) {
  StartIfStopped();
  return Read<int32_t>(variable);
}
float ZelmarVariableF(ZelmarObject* variable) {
  StartIfStopped();
  return Read<float>(variable);
}
int64_t ZelmarVariableQ(ZelmarObject* variable) {
  StartIfStopped();
  return Read<int64_t>(variable);
}
double ZelmarVariableD(ZelmarObject* variable) {
  StartIfStopped();
  return Read<double>(variable);
}
int32_t ZelmarVariableB(ZelmarObject* variable) {
  StartIfStopped();
  return Read<int32_t>(variable);
}

const char* ZelmarVariableS_(ZelmarObject* variable) {
  StartIfStopped();
  Value* v = ValueOf(variable);
  return SetResultText(IsString(v) ? std::string_view(TextOf(v)) : std::string_view());
}

void* ZelmarVariableP(ZelmarObject* variable) {
  StartIfStopped();
  return ZelmarVariableMemory(variable);
}

int32_t ZelmarSetIVariable(ZelmarObject* variable, int32_t i) {
  StartIfStopped();
  return Write(variable, i);
}
int32_t ZelmarSetFVariable(ZelmarObject* variable, float f) {
  StartIfStopped();
  return Write(variable, f);
}
int32_t ZelmarSetQVariable(ZelmarObject* variable, int64_t q) {
  StartIfStopped();
  return Write(variable, q);
}
int32_t ZelmarSetDVariable(ZelmarObject* variable, double d) {
  StartIfStopped();
  return Write(variable, d);
}
int32_t ZelmarSetBVariable(ZelmarObject* variable, int32_t b) {
  StartIfStopped();
  return Write(variable, b);
}

int32_t ZelmarSetSVariable(ZelmarObject* variable, const char* text) {
  StartIfStopped();
  Value* v = ValueOf(variable);
  if (!IsString(v)) return 0;
  std::string_view copied = In(text);
  ReplaceText(static_cast<StringData*>(v->data), CopyText(copied.data(), copied.size()), copied.size());
  return 0;
}

// Only a pointer, or a record that owns nothing (a reference, such as the value
// of a V variable), may take a foreign address: any other class would later
// free it as its own data.
int32_t ZelmarSetPVariable(ZelmarObject* variable, ZelmarObject* p) {
  StartIfStopped();
  Value* v = ValueOf(variable);
  if (v && (v->cls == Classes.pointer || (v->scope & ScopeReference))) v->data = p;
  return 0;
}
}
