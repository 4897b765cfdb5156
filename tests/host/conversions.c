/* conversions.c - a C host reading values of every class as numbers, flags,
   texts and objects, and applying operators to them. */
#include <math.h>
#include <stdint.h>
#include <string.h>

#include "check.h"
#include "zelmar.h"

/* One value read through every typed reader; b is -1 where the class has no
   truth conversion (the missing _fSet is reported and 0 comes back). */
struct Reading {
  const char* label;
  ZelmarValue* value;
  int32_t i;
  float f;
  int64_t q;
  double d;
  int32_t b;
  const char* s;
};

static void TypedReaders(void) {
  struct Reading readings[] = {
      {"integer", ZelmarPushIValue(-7), -7, -7.0f, -7, -7.0, 1, "-7"},
      {"zero", ZelmarPushIValue(0), 0, 0.0f, 0, 0.0, 0, "0"},
      {"float", ZelmarPushFValue(2.5f), 2, 2.5f, 2, 2.5, -1, "2.500000"},
      {"float half up", ZelmarPushFValue(3.5f), 4, 3.5f, 4, 3.5, -1, "3.500000"},
      {"quad", ZelmarPushQValue(INT64_C(5000000000)), (int32_t)UINT32_C(705032704), 5e9f, INT64_C(5000000000), 5e9, -1,
       "5000000000"},
      {"double", ZelmarPushDValue(-1.25), -1, -1.25f, -1, -1.25, -1, "-1.2500000000"},
      {"bool", ZelmarPushBValue(1), 1, 1.0f, 1, 1.0, 1, "True"},
      {"string", ZelmarPushSValue("42"), 42, 42.0f, 42, 42.0, 0, "42"},
      {"true text", ZelmarPushSValue("TRUE"), 0, 0.0f, 0, 0.0, 1, "TRUE"},
  };
  for (size_t k = 0; k < sizeof readings / sizeof readings[0]; ++k) {
    struct Reading* r = &readings[k];
    CHECK(ZelmarValueI(r->value) == r->i);
    CHECK(ZelmarValueF(r->value) == r->f);
    CHECK(ZelmarValueQ(r->value) == r->q);
    CHECK(ZelmarValueD(r->value) == r->d);
    CHECK_TEXT(ZelmarValueS_(r->value), r->s);
    if (r->b >= 0) {
      CHECK(ZelmarValueB(r->value) == r->b);
    } else {
      CHECK(ZelmarValueB(r->value) == 0 && ZelmarError() == 1);
      CHECK(strstr(ZelmarErrorMessage_(), "_fSet") != 0);
    }
  }
  CHECK(ZelmarError() == 0);

  /* A pointer reads as its object; other values read as no object. */
  ZelmarObject* main_ = ZelmarMainObject();
  CHECK(ZelmarValueP(ZelmarPushPValue(main_)) == main_);
  CHECK(ZelmarValueP(ZelmarPushPValue(0)) == 0);
  ZelmarObject* held = ZelmarCreatePVariable("held", main_, 0);
  CHECK(ZelmarValueP(ZelmarVariableValue(held)) == main_);
  ZelmarFreeObject(held);
  CHECK(ZelmarValueP(ZelmarPushIValue(3)) == 0 && ZelmarError() == 1);
  ZelmarErrorMessage_();
}

static void Operators(void) {
  struct {
    int32_t op;
    double left, right;
    const char* expected;
  } binary[] = {
      {ZELMAR_OP_ADD, 2, 3, "5"},         {ZELMAR_OP_SUB, 2, 3, "-1"},           {ZELMAR_OP_MUL, 4, 3, "12"},
      {ZELMAR_OP_DIV, 7, 2, "3"},         {ZELMAR_OP_POW, 2, 10, "1024"},        {ZELMAR_OP_EQ, 2, 2, "True"},
      {ZELMAR_OP_UNEQUAL, 2, 2, "False"}, {ZELMAR_OP_LESS, 2, 3, "True"},        {ZELMAR_OP_GREATER, 2, 3, "False"},
      {ZELMAR_OP_LESS_EQ, 3, 3, "True"},  {ZELMAR_OP_GREATER_EQ, 2, 3, "False"}, {ZELMAR_OP_CONCAT, 2, 3, "23"},
  };
  for (size_t k = 0; k < sizeof binary / sizeof binary[0]; ++k) {
    ZelmarValue* left = ZelmarPushIValue((int32_t)binary[k].left);
    ZelmarValue* right = ZelmarPushIValue((int32_t)binary[k].right);
    ZelmarValue* result = ZelmarOperateValue(binary[k].op, left, right);
    CHECK(result != 0);
    if (result) CHECK_TEXT(ZelmarValueS_(result), binary[k].expected);
  }

  /* Without a left operand "-" negates and "//" takes the square root. */
  CHECK(ZelmarValueI(ZelmarOperateValue(ZELMAR_OP_SUB, 0, ZelmarPushIValue(4))) == -4);
  CHECK(ZelmarValueD(ZelmarOperateValue(ZELMAR_OP_ROOT, 0, ZelmarPushDValue(9.0))) == 3.0);

  /* The in-place forms change the left operand itself. */
  ZelmarValue* counter = ZelmarCreateIValue(10);
  ZelmarOperateValue(ZELMAR_OP_ADD_IN, counter, ZelmarPushIValue(5));
  ZelmarOperateValue(ZELMAR_OP_INCREMENT, counter, 0);
  CHECK(ZelmarValueI(counter) == 16);
  ZelmarOperateValue(ZELMAR_OP_ASSIGN, counter, ZelmarPushIValue(3));
  ZelmarOperateValue(ZELMAR_OP_MUL_IN, counter, ZelmarPushIValue(4));
  ZelmarOperateValue(ZELMAR_OP_DECREMENT, counter, 0);
  CHECK(ZelmarValueI(counter) == 11);
  CHECK(ZelmarError() == 0);
  ZelmarValue* bin = ZelmarPushQueueValue();
  ZelmarAppendItem(bin, counter);

  /* Mixed classes go through the left operand's class. */
  ZelmarValue* mixed = ZelmarOperateValue(ZELMAR_OP_ADD, ZelmarPushDValue(0.5), ZelmarPushIValue(2));
  CHECK(mixed && ZelmarValueClass(mixed) == ZelmarDoubleClass() && ZelmarValueD(mixed) == 2.5);

  /* Faults come back as 0 with an error pending, never as a crash. */
  struct {
    int32_t op;
    ZelmarValue* left;
    ZelmarValue* right;
  } faults[] = {
      {ZELMAR_OP_DIV, ZelmarPushIValue(1), ZelmarPushIValue(0)},
      {99, ZelmarPushIValue(1), ZelmarPushIValue(1)},
      {-1, ZelmarPushIValue(1), ZelmarPushIValue(1)},
      {ZELMAR_OP_ARROW, ZelmarPushIValue(1), ZelmarPushIValue(1)},
      {ZELMAR_OP_ADD, ZelmarPushIValue(1), ZelmarPushSValue("a")},
  };
  for (size_t k = 0; k < sizeof faults / sizeof faults[0]; ++k) {
    CHECK(ZelmarOperateValue(faults[k].op, faults[k].left, faults[k].right) == 0);
    CHECK(ZelmarError() == 1);
    CHECK(strlen(ZelmarErrorMessage_()) > 0);
  }
  CHECK(isnan(ZelmarValueD(ZelmarPushDValue(NAN))));
}

int main(void) {
  TypedReaders();
  Operators();
  CHECK(ZelmarError() == 0);
  return CHECK_RESULT();
}
