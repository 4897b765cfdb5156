// OperateValue: the operators' special methods and composed routines, the
// hand-over to a right operand's class, and every message.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "builtins/class_support.h"
#include "builtins/native.h"
#include "core/call.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/formatting.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"
#include "eval/operators.h"
#include "frontend/vocabulary.h"

using namespace zelmar;

namespace {

// Without a CR LF, find gives npos and substr returns the whole text, so one-line messages pass
// through unchanged.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// An operand of a table row: a class letter (i q f d b s, or - for none) and its value.
struct Operand {
  // A letter that Make doesn't know, '-' included, gives no value at all, so a mistyped letter
  // turns into a missing operand.
  char kind;
  // A double holds every int32 value exactly, so the INT32_MIN of the overflow row reaches Make
  // unrounded.
  double x = 0;
  // Read for the letter s only; S sets x to 0 just to get past it in the aggregate.
  const char* text = "";
};
const Operand None{'-'};
Operand I(double x) { return {'i', x}; }
Operand Q(double x) { return {'q', x}; }
Operand F(double x) { return {'f', x}; }
Operand D(double x) { return {'d', x}; }
Operand B(double x) { return {'b', x}; }
Operand S(const char* text) { return {'s', 0, text}; }

Value* Make(const Operand& o) {
  switch (o.kind) {
    case 'i': return PushIValue(static_cast<int32_t>(o.x));
    case 'q': return PushQValue(static_cast<int64_t>(o.x));
    case 'f': return PushFValue(static_cast<float>(o.x));
    case 'd': return PushDValue(o.x);
    case 'b': return PushBValue(static_cast<int32_t>(o.x));
    case 's': return PushSValue(o.text);
    default: return nullptr;
  }
}

// "class:text" of a result: numbers by their _form, bools as true or false.
std::string Show(Value* v) {
  // OperateValue gives nullptr when it fails, so a failing row shows up as "null" in the
  // comparison instead of crashing on v->cls.
  if (!v) return "null";
  std::string cls = ClassShortName(v->cls);
  // Bool and string are picked out by class pointer first; FormValue is reached for the remaining
  // classes only.
  if (v->cls == Classes.boolean) return cls + (BoolOf(v) ? ":true" : ":false");
  if (v->cls == Classes.string) return cls + ":" + TextOf(v);
  return cls + ":" + FormValue(v);
}

class Operators : public ::testing::Test {
 protected:
  // The returned text is dropped: the call is there to clear an error left by an earlier test,
  // since the error state is global.
  void SetUp() override { TakeErrorText(); }
  void TearDown() override {
    // Fixtures that own classes call this TearDown before they free them, so the temporaries go
    // while their classes still exist.
    ReleaseTemporaries();
    TakeErrorText();
  }
};

// op is also the index into OperatorTable, which supplies the operator's text for failure output.
struct ResultRow {
  int op;
  Operand left, right;
  const char* result;
};

TEST_F(Operators, EachOperatorCallsItsMethodOrRoutine) {
  // The expected text names the class too, so 2 + quad 3 must be "quad:5" and not just 5. Integer
  // division cuts toward zero: -7 / 2 gives -3, not -4. A root is left ** (1 / right): 27 and 3
  // give 3, and with no left operand it is the square root, 16 giving 4. Equality depends on the
  // order: 3 == 3.4 is true, while 3.4 == 3 is false, so the operands of a row can't be swapped
  // freely.
  const ResultRow rows[] = {
      {OpAdd, I(2), I(3), "int:5"},
      {OpAdd, I(2), F(0.5), "float:2.5"},
      {OpAdd, I(2), Q(3), "quad:5"},
      {OpAdd, I(2), D(0.25), "double:2.25"},
      {OpAdd, I(2), B(1), "int:3"},
      {OpMinus, I(7), I(2), "int:5"},
      {OpMinus, None, F(1.5), "float:-1.5"},
      {OpMinus, None, Q(5), "quad:-5"},
      {OpMul, I(3), I(4), "int:12"},
      {OpMul, I(3), S("ab"), "str:ababab"},
      {OpDiv, I(7), I(2), "int:3"},
      {OpDiv, I(-7), I(2), "int:-3"},
      {OpDiv, I(7), F(2), "float:3.5"},
      {OpPow, I(2), I(10), "int:1024"},
      {OpPow, I(2), F(0.5), "float:1.414214"},
      {OpRoot, None, I(16), "float:4"},
      {OpRoot, I(27), I(3), "float:3"},
      {OpRoot, I(16), Q(2), "float:4"},
      {OpRoot, D(16), D(2), "double:4"},
      {OpRoot, I(1), I(0), "float:1"},  // 1 ** infinity
      {OpAddIn, I(5), I(2), "int:2"},   // the in-place forms give their argument
      {OpAssign, I(1), D(2.5), "double:2.5"},
      {OpEq, I(3), D(3.4), "bool:true"},
      {OpEq, D(3.4), I(3), "bool:false"},
      {OpLess, I(1), I(2), "bool:true"},
      {OpGreater, I(1), I(2), "bool:false"},
      {OpUnequal, I(1), I(2), "bool:true"},
      {OpUnequal, I(2), I(2), "bool:false"},
      {OpUnequal, F(0.5), D(0.5), "bool:false"},
      {OpLessEq, I(2), I(2), "bool:true"},
      {OpLessEq, I(1), I(2), "bool:true"},
      {OpLessEq, I(3), I(2), "bool:false"},
      {OpGreaterEq, I(3), I(4), "bool:false"},
      {OpGreaterEq, I(4), I(4), "bool:true"},
      {OpGreaterEq, D(4.5), Q(4), "bool:true"},
      {OpConcat, S("a"), I(1), "str:a1"},
      {OpConcat, None, I(5), "str:5"},
      {OpConcat, I(1), D(2.5), "str:12.5"},
      {OpConcat, S("x"), F(0.25), "str:x0.25"},
  };
  for (const ResultRow& r : rows) {
    // C++ leaves open which Make call runs first, so a row must not rely on the order in which its
    // operands are made.
    Value* result = OperateValue(r.op, Make(r.left), Make(r.right));
    EXPECT_EQ(Show(result), r.result) << OperatorTable[r.op].text << " " << ErrorText;
    EXPECT_FALSE(ErrorPending);
    // Comes after the checks because they print ErrorText; it keeps one failing row's error from
    // failing the rows after it.
    TakeErrorText();
  }
  // Equal priorities group to the left: ("a" << 1) << 2.
  Value* a1 = OperateValue(OpConcat, PushSValue("a"), PushIValue(1));
  EXPECT_EQ(Show(OperateValue(OpConcat, a1, PushIValue(2))), "str:a12");
}

struct MessageRow {
  int op;
  Operand left, right;
  const char* message;
};

TEST_F(Operators, EveryMessage) {
  // The operand's class name stands on the side where the operand stood: 5 with a minus and
  // nothing after it gives "int" -, and <> with only a right operand gives <> "int". For 2 + "a"
  // the error names the right operand's class and its _fAdd, while "a" with an increment names
  // _inc. The texts are compared exactly, odd grammar included. The overflow row is the one int32
  // quotient that does not fit: 2147483648 is one above INT32_MAX.
  const MessageRow rows[] = {
      {OpArrow, I(1), I(2), "The operator is protected: \"->\""},
      {OpArrow, None, None, "The operator is protected: \"->\""},
      {OpMinus, I(5), None, "Operation not defined: \"int\" -"},
      {OpRoot, I(5), None, "Operation not defined: \"int\" //"},
      {OpUnequal, I(5), None, "Operation not defined: \"int\" <>"},
      {OpLessEq, I(5), None, "Operation not defined: \"int\" <="},
      {OpGreaterEq, I(5), None, "Operation not defined: \"int\" >="},
      {OpUnequal, None, I(5), "Operation not defined: <> \"int\""},
      {OpGreaterEq, None, I(5), "Operation not defined: >= \"int\""},
      {OpConcat, I(5), None, "Operation not defined: \"int\" <<"},
      {OpAdd, I(5), None, "Only a value on the left is not allowed: \"int\" +"},
      {OpAssign, None, I(5), "Only a value on the right is not allowed: = \"int\""},
      {OpMul, None, I(2), "Only a value on the right is not allowed: * \"int\""},
      {OpAdd, None, None, "A operator without values is not allowed: \"+\""},
      {OpMinus, None, None, "A operator without values is not allowed: \"-\""},
      {OpConcat, None, None, "A operator without values is not allowed: \"<<\""},
      {OpAdd, I(2), S("a"), "The class don't contains a method: \"str\\_fAdd\""},
      {OpDiv, I(7), B(1), "The class don't contains a method: \"bool\\_fDiv\""},
      {OpIncrement, S("a"), None, "The class don't contains a method: \"str\\_inc\""},
      {OpDecrement, None, S("a"), "The class don't contains a method: \"str\\_dec\""},
      {OpDiv, I(5), I(0), "Division by zero"},
      {OpDivIn, I(5), B(0), "Division by zero"},
      {OpDiv, I(INT32_MIN), I(-1), "Division overflow: the most negative number divided by -1"},
  };
  for (const MessageRow& r : rows) {
    // A failure must show in two ways, a null result and ErrorPending, and both are checked before
    // TakeErrorText clears the error for the next row.
    EXPECT_EQ(OperateValue(r.op, Make(r.left), Make(r.right)), nullptr);
    EXPECT_TRUE(ErrorPending);
    EXPECT_EQ(FirstLine(TakeErrorText()), r.message) << OperatorTable[r.op].text;
  }
  // The two codes just outside the table, whose valid indexes run from 0 to kOperatorCount - 1.
  // Here the whole text is compared, not only its first line.
  for (int op : {-1, kOperatorCount}) {
    EXPECT_EQ(OperateValue(op, PushIValue(1), PushIValue(2)), nullptr);
    EXPECT_EQ(TakeErrorText(), "Unknown operator: " + std::to_string(op));
  }
}

// ---- Operators on variables ----

class OnVariables : public Operators {
 protected:
  void SetUp() override {
    Operators::SetUp();
    // A group of its own, without a parent, holds the test's variables; each test gets a new one.
    group = CreateGroup("TestOperands", nullptr);
  }
  void TearDown() override {
    // The base goes first, so temporaries are released before the group that holds the variables
    // is freed.
    Operators::TearDown();
    FreeObject(group);
  }
  // Gives the value the variable itself holds, not a copy. That is why a test can read x after an
  // operation to see the change, and compare pointers to tell the variable from a copy.
  Value* Variable(const char* name, Value* v) { return CreateVariable(name, v, group)->variable()->value; }
  Object* group = nullptr;
};

// The operator after the variable arrives as the left operand, the one before it as the right
// operand. The meaning is the reverse of C++: x++ gives the changed variable itself, ++x gives a
// separate value with the old number. Traced for x: 5 becomes 6 and gives x; 6 becomes 7 and gives
// 6; 7 becomes 6 and gives x; 6 becomes 5 and gives 6.
TEST_F(OnVariables, IncrementAfterGivesTheVariableBeforeGivesTheOldValue) {
  Value* x = Variable("x", CreateIValue(5));
  EXPECT_EQ(OperateValue(OpIncrement, x, nullptr), x);
  EXPECT_EQ(IntOf(x), 6);
  Value* old = OperateValue(OpIncrement, nullptr, x);
  ASSERT_NE(old, nullptr);
  // A different object is required: if the variable itself came back, its number would already be
  // the new one.
  EXPECT_NE(old, x);
  EXPECT_EQ(Show(old), "int:6");
  EXPECT_EQ(IntOf(x), 7);
  EXPECT_EQ(OperateValue(OpDecrement, x, nullptr), x);
  EXPECT_EQ(Show(OperateValue(OpDecrement, nullptr, x)), "int:6");
  EXPECT_EQ(IntOf(x), 5);

  // Other classes go through _inc and _dec; ++y gives a copy of the old value.
  Value* y = Variable("y", CreateFValue(1.5f));
  EXPECT_EQ(OperateValue(OpIncrement, y, nullptr), y);
  // 1.5, 2.5 and 3.5 have exact float forms, so plain equality is enough.
  EXPECT_EQ(FloatOf(y), 2.5f);
  Value* copy = OperateValue(OpIncrement, nullptr, y);
  EXPECT_EQ(Show(copy), "float:2.5");
  EXPECT_EQ(FloatOf(y), 3.5f);
  EXPECT_EQ(Show(OperateValue(OpDecrement, nullptr, y)), "float:3.5");
  EXPECT_EQ(FloatOf(y), 2.5f);

  // The integer word wraps.
  Value* big = Variable("big", CreateIValue(INT32_MAX));
  // The result is ignored; what counts is that INT32_MAX + 1 is stored as INT32_MIN and raises no
  // error.
  OperateValue(OpIncrement, big, nullptr);
  EXPECT_EQ(IntOf(big), INT32_MIN);
  EXPECT_FALSE(ErrorPending);
}

// The steps build on each other: 1 is set to 2.5 and stored as 2, 2 + 2.5 is stored as 4, times 3
// is 12, minus true is 11, and 11 / 2 is 5. Changing one step changes every expected number after
// it.
TEST_F(OnVariables, AssignmentAndInPlaceChangeTheLeftOperand) {
  Value* x = Variable("x", CreateIValue(1));
  Value* source = PushDValue(2.5);
  // Assignment gives the right operand itself, still the double 2.5, and not the int that x now
  // holds.
  EXPECT_EQ(OperateValue(OpAssign, x, source), source);
  EXPECT_EQ(IntOf(x), 2);
  OperateValue(OpAddIn, x, PushFValue(2.5f));  // 4.5 rounds to 4
  EXPECT_EQ(IntOf(x), 4);
  OperateValue(OpMulIn, x, PushQValue(3));
  EXPECT_EQ(IntOf(x), 12);
  OperateValue(OpSubIn, x, PushBValue(1));
  EXPECT_EQ(IntOf(x), 11);
  OperateValue(OpDivIn, x, PushIValue(2));
  EXPECT_EQ(IntOf(x), 5);
  EXPECT_FALSE(ErrorPending);
}

// ---- Classes on the right: the hand-over to their _f methods ----

// A meter is worth 10 in every operation.
constexpr int32_t kMeter = 10;
// The popped argument is the left operand. The result is pushed as an int whatever class that
// operand had, so int, quad, float and double 2 all give "int:12".
Value* MeterFAdd() { return PushIValue(ValueI(PopArgument()) + kMeter); }
// The argument comes first in the subtraction because it stood on the left: 2 minus a meter is 2 -
// 10 = -8.
Value* MeterFSub() { return PushIValue(ValueI(PopArgument()) - kMeter); }
// Computed in float, so 5 / 10 gives 0.5 where integer division would give 0. Roots with a meter
// as exponent depend on it too.
Value* MeterFDiv() { return PushFValue(ValueF(PopArgument()) / kMeter); }
Value* MeterFLe() { return PushBValue(ValueI(PopArgument()) < kMeter); }
Value* MeterFGr() { return PushBValue(ValueI(PopArgument()) > kMeter); }
// Has no _f form, as equality reads the same from both sides. It also decides the equal case of <=
// and >= and is what <> negates.
Value* MeterEq() { return PushBValue(ValueI(PopArgument()) == kMeter); }
// Here the argument is the left operand's own value, and SetValue changes it in place. The null
// return is no failure: the operator's result is the right operand.
Value* MeterFAddIn() {
  Value* target = PopArgument();
  SetValue(target, PushIValue(ValueI(target) + kMeter));
  return nullptr;
}
// Returns the target, yet the test expects the meter from OperateValue, so this return value
// doesn't become the operator's result.
Value* MeterFSet() {
  Value* target = PopArgument();
  SetValue(target, PushIValue(kMeter));
  return target;
}
// Answers "not defined".
Value* Undefined() { return VoidValue(); }

class RightHandOver : public Operators {
 protected:
  void SetUp() override {
    Operators::SetUp();
    // The class deliberately has no _fMul!, and the point class below has no _mul: tests expect
    // the missing-method error for these, so adding either would break them.
    meterClass = CreateGroup("TestMeter", Root.main);
    CreateFunction("_fAdd", MeterFAdd, meterClass);
    CreateFunction("_fSub", MeterFSub, meterClass);
    CreateFunction("_fDiv", MeterFDiv, meterClass);
    CreateFunction("_fLe", MeterFLe, meterClass);
    CreateFunction("_fGr", MeterFGr, meterClass);
    CreateFunction("_eq", MeterEq, meterClass);
    CreateFunction("_fAdd!", MeterFAddIn, meterClass);
    CreateFunction("_fSet", MeterFSet, meterClass);
    pointClass = CreateGroup("TestPoint", Root.main);
    // _add and _sub are asked with a point on the left, _fDiv with a point on the right, so both
    // directions meet a method that exists but gives no result.
    CreateFunction("_add", Undefined, pointClass);
    CreateFunction("_sub", Undefined, pointClass);
    CreateFunction("_fDiv", Undefined, pointClass);
  }
  void TearDown() override {
    // Releases the bare values made by Meter and Point before their classes are freed.
    Operators::TearDown();
    FreeObject(meterClass);
    FreeObject(pointClass);
  }
  // Each call makes another value; a test that compares the result by pointer has to keep one in a
  // variable.
  Value* Meter() { return PushBareValue(meterClass); }
  Value* Point() { return PushBareValue(pointClass); }
  Object* meterClass = nullptr;
  Object* pointClass = nullptr;
};

TEST_F(RightHandOver, EveryNumericClassHandsAForeignRightOperandToItsClass) {
  struct Row {
    int op;
    Operand left;
    const char* result;
  };
  // The left operand is builtin and a meter stands on the right. For 10 <= meter, _fLe gives 10 <
  // 10, false, and _eq then gives true. For 10 <> meter, _eq gives true and the answer is flipped
  // to false. The root goes through _fDiv: 1 / 10 is 0.1, and 1024 ** 0.1 is 2.
  const Row rows[] = {
      {OpAdd, I(2), "int:12"},           {OpAdd, Q(2), "int:12"},          {OpAdd, F(2), "int:12"},
      {OpAdd, D(2), "int:12"},           {OpMinus, I(2), "int:-8"},        {OpMinus, D(2), "int:-8"},
      {OpLess, I(5), "bool:true"},       {OpLess, Q(15), "bool:false"},    {OpGreater, F(15), "bool:true"},
      {OpEq, I(10), "bool:true"},        {OpEq, D(10), "bool:true"},       {OpEq, Q(11), "bool:false"},
      {OpLessEq, I(10), "bool:true"},  // _fLe false, then _eq
      {OpGreaterEq, I(11), "bool:true"}, {OpUnequal, I(10), "bool:false"}, {OpDiv, I(5), "float:0.5"},
      {OpRoot, I(1024), "float:2"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Show(OperateValue(r.op, Make(r.left), Meter())), r.result)
        << OperatorTable[r.op].text << " " << ErrorText;
    EXPECT_FALSE(ErrorPending);
    TakeErrorText();
  }
}

TEST_F(RightHandOver, AssignmentAndInPlaceFormsGiveTheirArgument) {
  Object* g = CreateGroup("g", nullptr);
  Value* x = CreateVariable("x", CreateIValue(5), g)->variable()->value;
  Value* m = Meter();
  // The pointer comparison shows that the right operand itself comes back, while x takes the sum,
  // 5 + 10 = 15.
  EXPECT_EQ(OperateValue(OpAddIn, x, m), m);
  EXPECT_EQ(IntOf(x), 15);
  EXPECT_EQ(OperateValue(OpAssign, x, m), m);
  EXPECT_EQ(IntOf(x), 10);
  EXPECT_FALSE(ErrorPending);
  // No _fMul! in the class: the missing-method error, x unchanged.
  EXPECT_EQ(OperateValue(OpMulIn, x, m), nullptr);
  EXPECT_EQ(FirstLine(TakeErrorText()), "The class don't contains a method: \"TestMeter\\_fMul!\"");
  EXPECT_EQ(IntOf(x), 10);
  FreeObject(g);
}

// A method that exists but gives VoidValue leads to "Operation not defined" with both classes
// named; a method that is absent leads to the missing-method error.
TEST_F(RightHandOver, AMethodGivingAVariantIsNotDefined) {
  EXPECT_EQ(OperateValue(OpAdd, Point(), PushIValue(1)), nullptr);
  EXPECT_EQ(TakeErrorText(), "Operation not defined: \"TestPoint\" + \"int\"");
  EXPECT_EQ(OperateValue(OpMinus, Point(), PushIValue(1)), nullptr);
  EXPECT_EQ(TakeErrorText(), "Operation not defined: \"TestPoint\" - \"int\"");
  // A root whose exponent its class cannot compute is not defined either.
  EXPECT_EQ(OperateValue(OpRoot, PushIValue(8), Point()), nullptr);
  EXPECT_EQ(TakeErrorText(), "Operation not defined: \"int\" // \"TestPoint\"");
  // A class on the left that lacks the method.
  EXPECT_EQ(OperateValue(OpMul, Point(), PushIValue(1)), nullptr);
  EXPECT_EQ(TakeErrorText(), "The class don't contains a method: \"TestPoint\\_mul\"");
  // Concatenation uses the class name when there is no _form.
  EXPECT_EQ(Show(OperateValue(OpConcat, PushIValue(1), Point())), "str:1TestPoint()");
}

// ---- _eq hand-over cycles ----

// An _eq that hands straight back to the argument's class (as a scripted
// *arg == this* would), and one that hands over as the builtin classes do.
Value* BackEq() {
  Value* argument = PopArgument();
  return CallSpecial(argument->cls, SlotEq, ListOf1(This()), argument, true, true);
}
Value* BuiltinLikeEq() { return HandOverEq(PopArgument()); }

// Runs both kinds of hand-over against all four numeric classes. The cut-off cycle must count as
// false without raising an error, and <> must then give true.
TEST_F(Operators, AnEqHandOverCycleEndsWithNotEqual) {
  Object* back = CreateGroup("TestBack", Root.main);
  CreateFunction("_eq", BackEq, back);
  Object* builtinLike = CreateGroup("TestBuiltinLike", Root.main);
  CreateFunction("_eq", BuiltinLikeEq, builtinLike);
  for (Object* cls : {back, builtinLike}) {
    for (Value* left : {PushIValue(2), PushQValue(2), PushFValue(2), PushDValue(2)}) {
      EXPECT_EQ(Show(OperateValue(OpEq, left, PushBareValue(cls))), "bool:false");
      EXPECT_EQ(Show(OperateValue(OpUnequal, left, PushBareValue(cls))), "bool:true");
      EXPECT_FALSE(ErrorPending) << ErrorText;
    }
  }
  // Bare values of both classes are still held as temporaries, so they are released here, before
  // the classes are freed and not only in TearDown.
  ReleaseTemporaries();
  FreeObject(back);
  FreeObject(builtinLike);
}

TEST_F(Operators, AnIntegerEqualToAStringIsFalse) {
  // The slot is looked at first because the comparison from the string side needs it; GTEST_SKIP
  // leaves the test at once.
  if (!Classes.string->group()->slots[SlotEq]) GTEST_SKIP() << "string has no _eq yet";
  EXPECT_EQ(Show(OperateValue(OpEq, PushIValue(2), PushSValue("a"))), "bool:false");
  EXPECT_EQ(Show(OperateValue(OpEq, PushSValue("a"), PushIValue(2))), "bool:false");
  EXPECT_FALSE(ErrorPending) << ErrorText;
}

// ---- "<>" never changes a value that somebody else holds ----

Object* flagVariable = nullptr;
// Gives the variable's own value, not a pushed copy, which is the case where flipping in place
// would do damage.
Value* FlagEq() {
  PopArgument();
  return flagVariable->variable()->value;
}
Value* TextEq() {
  PopArgument();
  return PushSValue("x");
}

// _eq gives the held true. For <> it must be copied and the copy flipped to false; flipped in
// place, the variable would turn from 1 to 0 through a mere comparison.
TEST_F(Operators, UnequalFlipsACopyOfAVariableHeldResult) {
  Object* flag = CreateGroup("TestFlag", Root.main);
  CreateFunction("_eq", FlagEq, flag);
  flagVariable = CreateVariable("flag", CreateBValue(1), flag);
  Value* held = flagVariable->variable()->value;

  Value* result = OperateValue(OpUnequal, PushBareValue(flag), PushIValue(1));
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, held);
  EXPECT_EQ(Show(result), "bool:false");
  EXPECT_EQ(BoolOf(held), 1);
  // "==" gives the held value itself, unchanged.
  EXPECT_EQ(OperateValue(OpEq, PushBareValue(flag), PushIValue(1)), held);
  EXPECT_EQ(BoolOf(held), 1);

  // A result without a number word cannot be flipped: not defined.
  Object* text = CreateGroup("TestText", Root.main);
  CreateFunction("_eq", TextEq, text);
  EXPECT_EQ(OperateValue(OpUnequal, PushBareValue(text), PushIValue(1)), nullptr);
  EXPECT_EQ(TakeErrorText(), "Operation not defined: \"TestText\" <> \"int\"");
  ReleaseTemporaries();
  FreeObject(text);
  FreeObject(flag);
  // The variable belongs to the group just freed, so the global is reset rather than left pointing
  // at it.
  flagVariable = nullptr;
}

}  // namespace
