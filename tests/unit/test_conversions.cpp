// Conversions of values to native data, rounding and parsing, and the text of values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "builtins/native.h"
#include "core/call.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/formatting.h"
#include "core/object.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// Error texts can go on after their message, so tests compare the part before the first line
// break. Without a break find gives npos and substr keeps the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// The Push functions make temporaries of the current context. Tests can therefore keep bare
// pointers in their tables and leave the release to TearDown.
class Conversions : public ::testing::Test {
 protected:
  void SetUp() override { TakeErrorText(); }
  void TearDown() override {
    ReleaseTemporaries();
    TakeErrorText();
  }
};

// ---- Rounding and parsing ----

TEST_F(Conversions, RoundingGoesHalfToEvenAndOutOfRangeToTheMostNegative) {
  struct Row {
    // Where long double has a 64-bit mantissa, it holds 9223372036854775807 exactly. Rounded to a
    // double that would become 2^63, which is out of range.
    long double x;
    int32_t i;
    int64_t q;
  };
  // The 32-bit limits are judged after rounding: 2147483647.5 goes to the even 2147483648, which
  // no longer fits and gives INT32_MIN. -2147483648.5 goes to -2147483648, which does fit, so
  // there INT32_MIN is the true result.
  const Row rows[] = {
      {2.5L, 2, 2},
      {3.5L, 4, 4},
      {-2.5L, -2, -2},
      {-3.5L, -4, -4},
      {0.5L, 0, 0},
      {1.4999L, 1, 1},
      {-0.6L, -1, -1},
      {2147483647.0L, INT32_MAX, INT32_MAX},
      {2147483647.5L, INT32_MIN, 2147483648LL},
      {-2147483648.5L, INT32_MIN, -2147483648LL},
      {1e19L, INT32_MIN, INT64_MIN},
      {-1e19L, INT32_MIN, INT64_MIN},
      {NAN, INT32_MIN, INT64_MIN},
      {INFINITY, INT32_MIN, INT64_MIN},
      {9223372036854775807.0L, INT32_MIN, INT64_MAX},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(RoundToInt32(r.x), r.i) << static_cast<double>(r.x);
    EXPECT_EQ(RoundToInt64(r.x), r.q) << static_cast<double>(r.x);
  }
}

TEST_F(Conversions, IntegerParse) {
  struct Row {
    const char* text;
    int64_t n;
  };
  // Blanks and tabs are skipped, but not a line break, so "\n5" gives 0. Then come at most one
  // sign, "$" for hexadecimal or "%" for binary, and digits up to the first character that is
  // none: "%102" reads binary 10 and gives 2. Sixteen F digits fill 64 bits and read as -1;
  // 18446744073709551617 is 2^64 + 1 and wraps to 1.
  const Row rows[] = {
      {"  $1F", 31},
      {"%101", 5},
      {"12abc", 12},
      {"abc", 0},
      {"-7", -7},
      {"\t+$ff", 255},
      {"$", 0},
      {"%102", 2},
      {"-%11", -3},
      {"", 0},
      {"$FFFFFFFFFFFFFFFF", -1},
      {"18446744073709551617", 1},  // wraps in 64 bits
      {" \t 42 7", 42},
      {"\n5", 0},
      {"--5", 0},
      {"$g", 0},
      {"1.9", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(ParseInteger(r.text), r.n) << '"' << r.text << '"';
}

TEST_F(Conversions, DecimalParseFollowsAtof) {
  struct Row {
    const char* text;
    double x;
  };
  // Unlike ParseInteger, a leading line break is skipped. An exponent without digits is dropped,
  // so "1e+" is 1. "0x10" stops at the x and "inf" is no number, although the C library's atof
  // accepts both forms.
  const Row rows[] = {
      {"1.5", 1.5}, {"  -1.5e2xyz", -150.0}, {"abc", 0.0},       {".5", 0.5},  {"5.", 5.0}, {"1e", 1.0},
      {"1e+", 1.0}, {"+.25E+1", 2.5},        {"\n\t3", 3.0},     {"-", 0.0},   {".", 0.0},  {"0x10", 0.0},
      {"inf", 0.0}, {"1e-400", 0.0},         {"00012.50", 12.5}, {"1,5", 1.0},
  };
  for (const Row& r : rows) EXPECT_EQ(ParseDecimal(r.text), r.x) << '"' << r.text << '"';
  EXPECT_EQ(ParseDecimal("1e400"), HUGE_VAL);
  EXPECT_EQ(ParseDecimal("-1e400"), -HUGE_VAL);
  // Overflow is judged on the whole number, not on the written exponent: 0.0001e313 is 1e309 and
  // too large, while 0.0001e312 is 1e308 and fits, though 312 alone is beyond a double's range.
  EXPECT_EQ(ParseDecimal("0.0001e313"), HUGE_VAL);
  EXPECT_EQ(ParseDecimal("0.0001e312"), 1e308);
}

// ---- The seven conversions on the builtin classes ----

TEST_F(Conversions, ValueIAndValueQ) {
  struct Row {
    Value* v;
    int32_t i;
    int64_t q;
  };
  // Two rules meet in the 32-bit column. A float or double out of range gives INT32_MIN, as with
  // 5e9. A quad or a text is cut to its low 32 bits: 4294967297 is 2^32 + 1 and gives 1, and
  // 99999999999 leaves 1215752191.
  const Row rows[] = {
      {PushDValue(2.5), 2, 2},
      {PushDValue(3.5), 4, 4},
      {PushDValue(-2.5), -2, -2},
      {PushFValue(1.5f), 2, 2},
      {PushFValue(5e9f), INT32_MIN, 5000000000LL},
      {PushDValue(1e19), INT32_MIN, INT64_MIN},
      {PushQValue(4294967297LL), 1, 4294967297LL},
      {PushQValue(-1), -1, -1},
      {PushIValue(-5), -5, -5},
      {PushBValue(7), 7, 7},
      {PushSValue("99999999999"), 1215752191, 99999999999LL},
      {PushSValue("  $1F"), 31, 31},
      {PushVariantValue(), 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ValueI(r.v), r.i) << ValueS(r.v);
    EXPECT_EQ(ValueQ(r.v), r.q) << ValueS(r.v);
  }
  // A null value converts to zero and raises no error, as the next check confirms.
  EXPECT_EQ(ValueI(nullptr), 0);
  EXPECT_FALSE(ErrorPending);
}

TEST_F(Conversions, ValueFAndValueD) {
  struct Row {
    Value* v;
    float f;
    double d;
  };
  // The float column is the double result rounded once more, hence 0.1f beside 0.1. 2^40 is a
  // power of two and exact in both. A text without a leading number gives zero and no error.
  const Row rows[] = {
      {PushFValue(1.25f), 1.25f, 1.25},
      {PushDValue(0.1), 0.1f, 0.1},
      {PushIValue(-3), -3.0f, -3.0},
      {PushBValue(1), 1.0f, 1.0},
      {PushQValue(1LL << 40), 1099511627776.0f, 1099511627776.0},
      {PushSValue("  -1.5e2xyz"), -150.0f, -150.0},
      {PushSValue("0.1"), 0.1f, 0.1},
      {PushSValue("yes"), 0.0f, 0.0},
      {PushVariantValue(), 0.0f, 0.0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ValueF(r.v), r.f) << ValueS(r.v);
    EXPECT_EQ(ValueD(r.v), r.d) << ValueS(r.v);
  }
  EXPECT_FALSE(ErrorPending);
}

TEST_F(Conversions, ValueB) {
  struct Row {
    Value* v;
    int32_t b;
  };
  // Texts are compared with the word "true" without regard to case, and nothing is trimmed, so "
  // true" is false, unlike in the number parsers. An integer is reduced to 0 or 1, but a boolean
  // hands out its stored number, here 7.
  const Row rows[] = {
      {PushSValue("true"), 1}, {PushSValue("TrUe"), 1},  {PushSValue("FALSE"), 0}, {PushSValue("false"), 0},
      {PushSValue("yes"), 0},  {PushSValue(" true"), 0}, {PushIValue(5), 1},       {PushIValue(0), 0},
      {PushBValue(7), 7},      {PushVariantValue(), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(ValueB(r.v), r.b) << ValueS(r.v);
  EXPECT_FALSE(ErrorPending);
}

TEST_F(Conversions, ValueBOfANumberOtherThanIntegerNeedsFSet) {
  struct Row {
    Value* v;
    const char* message;
  };
  // These three classes have no direct way to a boolean, so the conversion looks for their _fSet
  // and fails. In the message the class and the method are joined by a single backslash.
  const Row rows[] = {
      {PushFValue(1.0f), "The class don't contains a method: \"float\\_fSet\""},
      {PushDValue(1.0), "The class don't contains a method: \"double\\_fSet\""},
      {PushQValue(1), "The class don't contains a method: \"quad\\_fSet\""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ValueB(r.v), 0);
    EXPECT_TRUE(ErrorPending);
    // Taking the text also clears the pending error, so the next row has to raise its own.
    EXPECT_EQ(FirstLine(TakeErrorText()), r.message);
  }
}

TEST_F(Conversions, ValueS) {
  struct Row {
    Value* v;
    const char* text;
  };
  // A float prints six decimals and a double ten, without an exponent even for 1e20. A boolean
  // prints "True" for any nonzero number, so -3 does too.
  const Row rows[] = {
      {PushFValue(1.5f), "1.500000"},
      {PushDValue(1.5), "1.5000000000"},
      {PushDValue(-0.25), "-0.2500000000"},
      {PushFValue(0.1f), "0.100000"},
      {PushBValue(1), "True"},
      {PushBValue(0), "False"},
      {PushBValue(-3), "True"},
      {PushIValue(-42), "-42"},
      {PushIValue(INT32_MIN), "-2147483648"},
      {PushQValue(INT64_MIN), "-9223372036854775808"},
      {PushSValue("a b"), "a b"},
      {PushVariantValue(), ""},
      {PushDValue(1e20), "100000000000000000000.0000000000"},
  };
  for (const Row& r : rows) EXPECT_EQ(ValueS(r.v), r.text);
  EXPECT_EQ(ValueS(nullptr), "");
  EXPECT_FALSE(ErrorPending);
}

TEST_F(Conversions, ValueP) {
  EXPECT_EQ(ValueP(PushVariantValue()), nullptr);
  EXPECT_EQ(ValueP(PushPValue(Root.main)), Root.main);
  // Checked before the integer is tried: both the empty variant and the integer give a null
  // pointer, and the pending error is what tells them apart.
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(ValueP(PushIValue(1)), nullptr);
  EXPECT_EQ(FirstLine(TakeErrorText()), "The class don't contains a method: \"int\\_fSet\"");
}

// ---- Foreign classes convert through _fSet ----

// A class whose _fSet fills a number argument with 2.5 and answers a text
// or an object with values of its own.
Value* TemperatureFSet() {
  // The argument is a blank value of the wanted class, and that class decides which answer is
  // given.
  Value* blank = PopArgument();
  if (blank->cls == Classes.string) return PushSValue("warm");
  if (blank->cls == Classes.pointer) return PushPValue(Root.std);
  if (blank->cls == Classes.boolean) return PushBValue(1);
  // Storing converts to the blank's class, so the same 2.5 stays 2.5 in a double and becomes 2 in
  // an integer.
  SetValue(blank, PushDValue(2.5));
  return blank;
}
// A _fSet that answers with the value itself: no conversion ever ends.
Value* SelfFSet() { return This(); }
// A _fSet that answers nothing.
Value* EmptyFSet() { return nullptr; }

class ForeignConversions : public Conversions {
 protected:
  void SetUp() override {
    Conversions::SetUp();
    temperature = CreateGroup("TestTemperature", Root.main);
    CreateFunction("_fSet", TemperatureFSet, temperature);
    loop = CreateGroup("TestLoop", Root.main);
    CreateFunction("_fSet", SelfFSet, loop);
    empty = CreateGroup("TestEmpty", Root.main);
    CreateFunction("_fSet", EmptyFSet, empty);
  }
  void TearDown() override {
    // The base class releases the temporaries first. They are values of the three groups freed
    // below and still need their class while they are released.
    Conversions::TearDown();
    FreeObject(temperature);
    FreeObject(loop);
    FreeObject(empty);
  }
  Object* temperature = nullptr;
  Object* loop = nullptr;
  Object* empty = nullptr;
};

TEST_F(ForeignConversions, FSetFillsATemporaryOfTheWantedClass) {
  // One value serves all the conversions: _fSet answers through the blank or a new value and
  // leaves this one unchanged.
  Value* t = PushBareValue(temperature);
  EXPECT_EQ(ValueI(t), 2);  // 2.5 stored into an integer: halves to even
  EXPECT_EQ(ValueQ(t), 2);
  EXPECT_EQ(ValueF(t), 2.5f);
  EXPECT_EQ(ValueD(t), 2.5);
  EXPECT_EQ(ValueB(t), 1);
  EXPECT_EQ(ValueS(t), "warm");
  EXPECT_EQ(ValueP(t), Root.std);
  EXPECT_FALSE(ErrorPending) << ErrorText;
}

TEST_F(ForeignConversions, AClassWithoutFSetGivesZeroAndTheMissingMethodError) {
  Object* bare = CreateGroup("TestBare", Root.main);
  Value* v = PushBareValue(bare);
  EXPECT_EQ(ValueD(v), 0.0);
  EXPECT_EQ(FirstLine(TakeErrorText()), "The class don't contains a method: \"TestBare\\_fSet\"");
  // The first error has been taken, so the pending error checked next comes from this second
  // conversion.
  EXPECT_EQ(ValueS(v), "");
  EXPECT_TRUE(ErrorPending);
  TakeErrorText();
  // The group belongs to this test alone, so its value has to go here; the release in TearDown
  // would come after the class is freed.
  ReleaseTemporaries();
  FreeObject(bare);
}

// An empty answer counts as zero or the empty text, not as an error; compare the class without
// _fSet above, which gives the same results but raises one.
TEST_F(ForeignConversions, AnFSetGivingNothingConvertsToZero) {
  Value* v = PushBareValue(empty);
  EXPECT_EQ(ValueI(v), 0);
  EXPECT_EQ(ValueS(v), "");
  EXPECT_FALSE(ErrorPending);
}

TEST_F(ForeignConversions, AnFSetGivingItselfEndsWithAnError) {
  // The answer is again a TestLoop, so converting it leads back to the same _fSet. The conversion
  // gives up with zero and an error naming the class instead of recursing for good.
  EXPECT_EQ(ValueI(PushBareValue(loop)), 0);
  ASSERT_TRUE(ErrorPending);
  EXPECT_EQ(FirstLine(TakeErrorText()), "The conversion does not end: \"TestLoop\"");
}

// ---- FormValue and DescribeObject ----

Value* TwoLineForm() { return PushSValue("a\r\nb"); }
// Also used as the body of function f in the outline test, where it must not run: describing a
// function prints just its name and "()".
Value* FailingForm() {
  RaiseError("form failed");
  return nullptr;
}

TEST_F(Conversions, FormValueOfNumbersAndOfClassesWithoutForm) {
  EXPECT_EQ(FormValue(PushIValue(5)), "5");
  // Closing zeros are dropped here, whereas ValueS would give "100.0000000000" for the same value.
  EXPECT_EQ(FormValue(PushDValue(100.0)), "100");
  EXPECT_EQ(FormValue(PushFValue(0.25f)), "0.25");
  Object* plain = CreateGroup("TestPlain", Root.main);
  EXPECT_EQ(FormValue(PushBareValue(plain)), "TestPlain()");
  // A value holding an object, in a class without _form, prints the object's
  // outline: an empty group after its empty name.
  Object* anonymous = CreateGroup("", nullptr);
  Value* holder = PushBareValue(plain);
  holder->data = anonymous;
  // The scope marks the data as an object that the value refers to, and the test frees that object
  // itself.
  holder->scope = ScopeObject | ScopeReference;
  EXPECT_EQ(FormValue(holder), "{}");
  EXPECT_FALSE(ErrorPending);
  // The holder refers to both groups, so it is released before either is freed.
  ReleaseTemporaries();
  FreeObject(anonymous);
  FreeObject(plain);
}

// The caller gets the empty text, and the error stays pending for it to take.
TEST_F(Conversions, AnErrorInFormGivesTheEmptyText) {
  Object* failing = CreateGroup("TestFailing", Root.main);
  CreateFunction("_form", FailingForm, failing);
  EXPECT_EQ(FormValue(PushBareValue(failing)), "");
  EXPECT_TRUE(ErrorPending);
  EXPECT_EQ(FirstLine(TakeErrorText()), "form failed");
  ReleaseTemporaries();
  FreeObject(failing);
}

TEST_F(Conversions, DescribeObjectOutlinesGroupsAliasesVariablesAndFunctions) {
  // Members are outlined in the order they were created: n, f, a, e. Each level indents by two
  // blanks, lines are joined by "\r\n", and nothing follows the last brace.
  Object* g = CreateGroup("g", nullptr);
  Object* n = CreateVariable("n", CreateIValue(5), g);
  CreateFunction("f", FailingForm, g);
  CreateAlias("a", n, g);
  CreateGroup("e", g);
  EXPECT_EQ(DescribeObject(g, 0), "g{\r\n  n.int = 5\r\n  f()\r\n  a -> n\r\n  e{}\r\n}");
  // The second argument is the level, not a number of blanks: 2 gives four.
  EXPECT_EQ(DescribeObject(n, 2), "    n.int = 5");

  // An alias whose target lives elsewhere shows the target's path.
  Object* h = CreateGroup("TestH", Root.main);
  Object* y = CreateVariable("y", CreateDValue(0.5), h);
  Object* outer = CreateGroup("o", nullptr);
  // Here y lies outside the group being described, so the alias prints TestH\y; in the case above
  // the target was a member of the same group and its bare name was enough.
  CreateAlias("b", y, outer);
  EXPECT_EQ(DescribeObject(outer, 1), "  o{\r\n    b -> TestH\\y\r\n  }");
  EXPECT_FALSE(ErrorPending);
  FreeObject(outer);
  FreeObject(h);
  FreeObject(g);
}

TEST_F(Conversions, AMultiLineValueIsAlignedUnderItsFirstCharacter) {
  Object* lines = CreateGroup("TestLines", Root.main);
  CreateFunction("_form", TwoLineForm, lines);
  Object* g = CreateGroup("g", nullptr);
  Value* v = NewValueRecord(lines);
  CreateVariable("v", v, g);
  //                      "  v.TestLines = " is 16 characters
  EXPECT_EQ(DescribeObject(g, 0), "g{\r\n  v.TestLines = a\r\n                b\r\n}");
  // The variable's value is of class TestLines, so the group holding it is freed before the class.
  FreeObject(g);
  FreeObject(lines);
}

TEST_F(Conversions, AnObjectHoldingItselfIsAnErrorNotAnEndlessOutline) {
  Object* cls = CreateGroup("TestSelf", Root.main);
  Object* g = CreateGroup("g", nullptr);
  Value* me = NewValueRecord(cls);
  // This closes the circle: g holds the variable me, whose value points back to g. Without a limit
  // on depth the outline would go round without end.
  me->data = g;
  me->scope = ScopeObject | ScopeReference;
  CreateVariable("me", me, g);
  // On reaching the limit the text built so far is dropped, so the result is empty rather than cut
  // off, and the error names the object.
  EXPECT_EQ(FormValue(me), "");
  ASSERT_TRUE(ErrorPending);
  EXPECT_EQ(FirstLine(TakeErrorText()), "The object is nested too deeply to describe: \"g\"");
  FreeObject(g);
  FreeObject(cls);
}

}  // namespace
