// The numeric classes integer, quad, float and double, called method by method.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "builtins/native.h"
#include "core/call.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/formatting.h"
#include "core/object.h"
#include "core/special.h"
#include "core/token.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// An error text can go on after the message, so only the part before the first CR LF is compared.
// Without a line break, find gives npos and the whole text is kept.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// An operand of a table row: a class letter (i q f d b s v) and its value.
struct Operand {
  // The letter decides which of the other fields counts. Quads have a field of their own because a
  // double cannot hold each 64-bit integer: INT64_MAX would round up to 2^63.
  char kind;
  double x = 0;
  int64_t q = 0;
  const char* text = "";
};
Operand I(double x) { return {'i', x}; }
Operand Q(int64_t q) { return {'q', 0, q}; }
Operand F(double x) { return {'f', x}; }
Operand D(double x) { return {'d', x}; }
Operand B(double x) { return {'b', x}; }
Operand S(const char* text) { return {'s', 0, 0, text}; }
const Operand V{'v'};

// Each call pushes a new temporary, so two calls with the same row give independent values. They
// live until TearDown releases the temporaries.
Value* Make(const Operand& o) {
  switch (o.kind) {
    case 'i': return PushIValue(static_cast<int32_t>(o.x));
    case 'q': return PushQValue(o.q);
    case 'f': return PushFValue(static_cast<float>(o.x));
    case 'd': return PushDValue(o.x);
    case 'b': return PushBValue(static_cast<int32_t>(o.x));
    case 's': return PushSValue(o.text);
    default: return PushVariantValue();
  }
}

// "class:text" of a value: numbers by their _form, bools as true or false.
std::string Show(Value* v) {
  // A failed call returns null, and this turns it into text that no expected row matches instead
  // of a crash.
  if (!v) return "null";
  std::string cls = ClassShortName(v->cls);
  if (v->cls == Classes.boolean) return cls + (BoolOf(v) ? ":true" : ":false");
  if (v->cls == Classes.string) return cls + ":" + TextOf(v);
  // Numbers go through _form, so floating results are compared after its rounding, not bit by bit:
  // the square root of 2 reads 1.414214 as a float.
  return cls + ":" + FormValue(v);
}

// Special method `slot` of self's class with one argument (or none).
Value* Method(Value* self, int slot, Value* argument = nullptr) {
  // The method is taken from the class of self. A missing argument becomes an empty argument list,
  // which the tests of absent arguments and of _del rely on.
  return CallSpecial(self->cls, slot, argument ? ListOf1(argument) : NewArgumentsRequest(), self, true, true);
}

// Reaches methods by their name, as needed for those such as "abs" and "char" that are not called
// through a slot here.
Value* Named(Value* self, const char* name) {
  return CallByName(self->cls, name, NewArgumentsRequest(), self, true, true);
}

class Numeric : public ::testing::Test {
 protected:
  // Drops an error left over from elsewhere, so that the checks of ErrorPending start clean.
  void SetUp() override { TakeErrorText(); }
  void TearDown() override {
    ReleaseTemporaries();
    TakeErrorText();
  }
};

// The order of the children is compared too, so a method added to a class must be put in the same
// place here. Only integer has "char", which sits after the two abs methods.
TEST_F(Numeric, TablesListEveryMethodInOrderWithTheAlias) {
  const std::vector<std::string> common = {"abs",   "abs!",  "_new",     "_def", "_del", "_true?", "_set",  "_add",
                                           "_sub",  "_neg",  "negative", "_mul", "_div", "_pow",   "_add!", "_sub!",
                                           "_mul!", "_div!", "_eq",      "_le",  "_gr",  "_inc",   "_dec",  "_form"};
  std::vector<std::string> integer = common;
  integer.insert(integer.begin() + 2, "char");
  struct Row {
    Object* cls;
    const std::vector<std::string>* names;
  };
  for (Row r : {Row{Classes.integer, &integer}, Row{Classes.quad, &common}, Row{Classes.floating, &common},
                Row{Classes.doubleClass, &common}}) {
    std::vector<std::string> names;
    for (Item* item = r.cls->group()->children->first; item; item = item->next)
      names.emplace_back(static_cast<Object*>(item->data)->nameText());
    EXPECT_EQ(names, *r.names) << r.cls->nameText();
    // "negative" must be a link to the same object as "_neg", not a second function that does the
    // same.
    EXPECT_EQ(FindObject(r.cls, "negative")->link, FindObject(r.cls, "_neg"));
  }
}

// ---- The result-class matrices ----

TEST_F(Numeric, ResultClassMatrices) {
  // The arguments are all nonzero so that the division column cannot raise an error of its own. A
  // double on either side gives a double, and a quad wins over a float.
  const Operand selves[] = {I(6), Q(6), F(6), D(6)};
  const Operand arguments[] = {I(2), B(1), F(2), Q(2), D(2)};
  // Rows: this integer, quad, float, double; columns: the arguments above.
  const char* expected[4][5] = {
      {"int", "int", "float", "quad", "double"},
      {"quad", "quad", "quad", "quad", "double"},
      {"float", "float", "float", "quad", "double"},
      {"double", "double", "double", "double", "double"},
  };
  const int slots[] = {SlotAdd, SlotSub, SlotMul, SlotDiv, SlotPow};
  for (int slot : slots) {
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 5; ++column) {
        Value* self = Make(selves[row]);
        Value* result = Method(self, slot, Make(arguments[column]));
        std::string where =
            std::string(SpecialName(slot)) + " " + ClassShortName(self->cls) + " column " + std::to_string(column);
        // Column 1 is the bool. The other three operators take it as a number and keep the class
        // of self.
        if (column == 1 && (slot == SlotDiv || slot == SlotPow)) {
          // "/" and "**" hand a bool over.
          EXPECT_EQ(result, nullptr) << where;
          EXPECT_EQ(FirstLine(TakeErrorText()), "The class don't contains a method: \"bool\\_f" +
                                                    std::string(slot == SlotDiv ? "Div" : "Pow") + "\"")
              << where;
          continue;
        }
        ASSERT_NE(result, nullptr) << where << " " << ErrorText;
        EXPECT_EQ(ClassShortName(result->cls), expected[row][column]) << where;
      }
    }
  }
}

struct Row {
  int slot;
  Operand self, argument;
  const char* result;
};

// Integer results wrap: 65536 * 65536 is 2^32, whose low 32 bits are 0, and INT64_MAX * 2 gives
// -2. Division cuts towards zero, so -7 / 2 is -3. Number plus string puts that many spaces in
// front, and number times string repeats it; 0 or less adds or leaves nothing. 4294967298 is 2^32
// + 2 and therefore counts as 2.
TEST_F(Numeric, ArithmeticValues) {
  const Row rows[] = {
      {SlotAdd, I(INT32_MAX), I(1), "int:-2147483648"},
      {SlotAdd, Q(INT64_MAX), I(1), "quad:-9223372036854775808"},
      {SlotSub, I(INT32_MIN), I(1), "int:2147483647"},
      {SlotMul, I(65536), I(65536), "int:0"},
      {SlotMul, Q(INT64_MAX), I(2), "quad:-2"},
      {SlotAdd, I(2), Q(3), "quad:5"},
      {SlotAdd, I(-1), Q(1LL << 40), "quad:1099511627775"},  // sign-extended
      {SlotAdd, F(1.5), Q(2), "quad:4"},                     // 3.5 rounds to even
      {SlotAdd, F(2.5), Q(0), "quad:2"},
      {SlotSub, Q(2), F(-0.5), "quad:2"},
      {SlotAdd, I(1), F(0.1), "float:1.1"},
      {SlotAdd, F(0.1), D(0), "double:0.1000000015"},  // the single's exact value
      {SlotSub, D(1), F(0.5), "double:0.5"},
      {SlotAdd, I(2), B(1), "int:3"},
      {SlotAdd, Q(3), S("x"), "str:   x"},
      {SlotAdd, Q(-2), S("x"), "str:x"},
      {SlotAdd, Q(4294967298LL), S("x"), "str:  x"},  // the low 32 bits count
      {SlotMul, I(3), S("ab"), "str:ababab"},
      {SlotMul, I(0), S("ab"), "str:"},
      {SlotMul, I(-1), S("ab"), "str:"},
      {SlotMul, Q(2), S("ab"), "str:abab"},
      {SlotMul, Q(4294967298LL), S("ab"), "str:abab"},
      {SlotDiv, I(7), I(2), "int:3"},
      {SlotDiv, I(-7), I(2), "int:-3"},
      {SlotDiv, I(7), F(2), "float:3.5"},
      {SlotDiv, Q(7), I(-2), "quad:-3"},
      {SlotDiv, I(INT32_MIN), Q(-1), "quad:2147483648"},
      {SlotDiv, F(1), F(0), "float:inf"},
      {SlotDiv, D(-1), I(0), "double:-inf"},
      {SlotPow, I(2), I(10), "int:1024"},
      {SlotPow, I(2), F(0.5), "float:1.414214"},
      {SlotPow, I(2), D(0.5), "double:1.4142135624"},
      {SlotPow, I(2), Q(40), "quad:1099511627776"},
      {SlotPow, I(2), I(-1), "int:0"},             // 0.5 rounds to even
      {SlotPow, I(10), I(10), "int:-2147483648"},  // out of range
      {SlotPow, Q(3), I(2), "quad:9"},
      {SlotPow, F(2), Q(3), "quad:8"},
      {SlotPow, D(2), I(-1), "double:0.5"},
  };
  for (const Row& r : rows) {
    Value* result = Method(Make(r.self), r.slot, Make(r.argument));
    EXPECT_EQ(Show(result), r.result) << SpecialName(r.slot) << " " << ErrorText;
    EXPECT_FALSE(ErrorPending);
    // An error from one row must not stay pending for the next.
    TakeErrorText();
  }
}

struct ErrorRow {
  int slot;
  Operand self, argument;
  const char* message;
};

// An operation that self cannot do is handed to the argument's class under an "_f" name, and the
// message names the method missing there. Plain "/" hands a bool over in this way, but the
// in-place form divides by its number, so a bool of 0 gives a division by zero and one of -1 the
// overflow.
TEST_F(Numeric, ArithmeticErrors) {
  const char* overflow = "Division overflow: the most negative number divided by -1";
  const ErrorRow rows[] = {
      {SlotDiv, I(5), I(0), "Division by zero"},
      {SlotDiv, I(5), Q(0), "Division by zero"},
      {SlotDiv, Q(5), I(0), "Division by zero"},
      {SlotDivIn, I(5), I(0), "Division by zero"},
      {SlotDivIn, Q(5), B(0), "Division by zero"},
      {SlotDiv, I(INT32_MIN), I(-1), overflow},
      {SlotDiv, Q(INT64_MIN), I(-1), overflow},
      {SlotDiv, Q(INT64_MIN), Q(-1), overflow},
      {SlotDivIn, I(INT32_MIN), I(-1), overflow},
      {SlotDivIn, Q(INT64_MIN), B(-1), overflow},
      {SlotDiv, I(7), B(1), "The class don't contains a method: \"bool\\_fDiv\""},
      {SlotSub, Q(2), S("x"), "The class don't contains a method: \"str\\_fSub\""},
      {SlotAdd, D(1), S("x"), "The class don't contains a method: \"str\\_fAdd\""},
      {SlotMul, F(2), S("ab"), "The class don't contains a method: \"str\\_fMul\""},
      {SlotAddIn, I(1), S("x"), "The class don't contains a method: \"str\\_fAdd!\""},
      {SlotLe, I(1), S("x"), "The class don't contains a method: \"str\\_fLe\""},
      {SlotGr, Q(1), S("x"), "The class don't contains a method: \"str\\_fGr\""},
      {SlotSet, D(1), V, "The class don't contains a method: \"var\\_fSet\""},
  };
  for (const ErrorRow& r : rows) {
    Value* self = Make(r.self);
    // A second value from the same row serves as the reference, since a copy of the pointer would
    // change along with self.
    Value* before = Make(r.self);
    EXPECT_EQ(Method(self, r.slot, Make(r.argument)), nullptr) << SpecialName(r.slot);
    EXPECT_EQ(FirstLine(TakeErrorText()), r.message) << SpecialName(r.slot);
    EXPECT_EQ(Show(self), Show(before)) << "unchanged after " << SpecialName(r.slot);
    TakeErrorText();
  }
}

// The result is cut or rounded to the class of self: 5 + 2.5 = 7.5 is stored as 8, and 3 - 0.5 =
// 2.5 as 2, halves going to the even number. INT32_MIN divided by the quad -1 is worked out in 64
// bits as 2147483648 and then cut back to INT32_MIN, so it raises no overflow.
TEST_F(Numeric, InPlaceFormsStoreInTheirOwnClassAndGiveTheArgument) {
  const Row rows[] = {
      {SlotAddIn, I(INT32_MAX), I(1), "int:-2147483648"},
      {SlotAddIn, I(5), F(2.5), "int:8"},
      {SlotAddIn, I(5), D(2.5), "int:8"},
      {SlotMulIn, I(1), Q(4294967297LL), "int:1"},          // the low 32 bits
      {SlotDivIn, I(INT32_MIN), Q(-1), "int:-2147483648"},  // 64-bit division, then cut
      {SlotDivIn, I(7), F(2), "int:4"},
      {SlotSubIn, I(7), B(1), "int:6"},
      {SlotAddIn, Q(3), D(0.5), "quad:4"},
      {SlotAddIn, Q(3), F(-0.5), "quad:2"},
      {SlotMulIn, Q(1LL << 40), I(4), "quad:4398046511104"},
      {SlotAddIn, F(1.5), D(0.25), "float:1.75"},
      {SlotMulIn, F(1), Q(3), "float:3"},
      {SlotDivIn, D(1), I(4), "double:0.25"},
      {SlotDivIn, D(1), B(1), "double:1"},
  };
  for (const Row& r : rows) {
    Value* self = Make(r.self);
    Value* argument = Make(r.argument);
    // The pointers are compared: the call must give back the argument itself, not self and not a
    // copy.
    EXPECT_EQ(Method(self, r.slot, argument), argument) << SpecialName(r.slot);
    EXPECT_EQ(Show(self), r.result) << SpecialName(r.slot);
    EXPECT_FALSE(ErrorPending) << ErrorText;
  }
}

TEST_F(Numeric, ComparisonsAndTheirRounding) {
  struct CompareRow {
    int slot;
    Operand self, argument;
    bool truth;
  };
  const CompareRow rows[] = {
      {SlotEq, I(3), D(3.4), true},                                  // the argument is rounded to an integer first
      {SlotEq, D(3.4), I(3), false},                                 // floating numbers compare exactly
      {SlotGr, I(3), F(2.6), false},  {SlotLe, I(3), F(3.5), true},  // 3.5 rounds to 4
      {SlotEq, I(2), D(2.5), true},                                  // 2.5 rounds to 2
      {SlotEq, I(3), Q(3), true},     {SlotLe, I(-1), Q(0), true},   {SlotEq, I(1), B(1), true},
      {SlotEq, I(5), B(1), false},    {SlotEq, Q(3), D(3.0), true},   // handed to double, which compares exactly
      {SlotEq, Q(3), D(3.4), false},  {SlotGr, Q(3), D(2.6), false},  // rounded to 3
      {SlotLe, Q(3), D(3.5), true},   {SlotEq, Q(5), F(5.4), true},  {SlotEq, F(0.1), D(0.1), false},
      {SlotEq, F(0.5), D(0.5), true}, {SlotGr, F(1), I(0), true},    {SlotLe, F(2), Q(3), true},
      {SlotGr, D(1), D(1), false},    {SlotLe, D(1), D(1), false},   {SlotEq, D(NAN), D(NAN), false},
      {SlotLe, D(NAN), D(1), false},  {SlotGr, F(NAN), I(1), false},
  };
  for (const CompareRow& r : rows) {
    Value* result = Method(Make(r.self), r.slot, Make(r.argument));
    EXPECT_EQ(Show(result), r.truth ? "bool:true" : "bool:false") << SpecialName(r.slot);
    EXPECT_FALSE(ErrorPending) << ErrorText;
  }
}

// "$" starts a hexadecimal number and "%" a binary one, so "%1111" is 15. Leading blanks are
// skipped, reading stops at the first character that does not fit, and text without a number gives
// 0. A double out of range becomes the most negative integer of the target class.
TEST_F(Numeric, SetConvertsTheSourceAndGivesIt) {
  struct SetRow {
    Operand self, source;
    const char* stored;
  };
  const SetRow rows[] = {
      {I(0), S("$FF"), "int:255"},
      {I(0), D(2.5), "int:2"},
      {I(0), Q(4294967297LL), "int:1"},
      {I(0), B(1), "int:1"},
      {I(0), F(3.5), "int:4"},
      {I(9), S("abc"), "int:0"},
      {I(0), D(1e10), "int:-2147483648"},
      {Q(0), I(-1), "quad:-1"},
      {Q(0), D(1e19), "quad:-9223372036854775808"},
      {Q(0), S("%1111"), "quad:15"},
      {Q(0), F(2.5), "quad:2"},
      {F(0), S("1.5e1"), "float:15"},
      {F(0), Q(3), "float:3"},
      {F(0), D(0.1), "float:0.1"},
      {F(0), B(1), "float:1"},
      {D(0), S("  -2.5x"), "double:-2.5"},
      {D(0), F(0.5), "double:0.5"},
      {D(0), I(7), "double:7"},
  };
  for (const SetRow& r : rows) {
    Value* self = Make(r.self);
    Value* source = Make(r.source);
    EXPECT_EQ(Method(self, SlotSet, source), source);
    EXPECT_EQ(Show(self), r.stored);
    EXPECT_FALSE(ErrorPending) << ErrorText;
  }
}

// The most negative integer has no positive partner, so abs and _neg give it back unchanged. char
// takes the low 8 bits: 321 - 256 and -191 + 256 are both 65, and a low byte of 0 gives an empty
// string. _form keeps up to 10 decimals for a double, so 1e-11 reads as 0.
TEST_F(Numeric, UnaryMethods) {
  struct UnaryRow {
    const char* name;
    Operand self;
    const char* result;
  };
  const UnaryRow rows[] = {
      {"abs", I(-5), "int:5"},
      {"abs", I(INT32_MIN), "int:-2147483648"},
      {"abs", Q(-7), "quad:7"},
      {"abs", Q(INT64_MIN), "quad:-9223372036854775808"},
      {"abs", F(-1.5), "float:1.5"},
      {"abs", D(-0.0), "double:0"},
      {"_neg", Q(5), "quad:-5"},
      {"_neg", D(2.5), "double:-2.5"},
      {"_neg", I(INT32_MIN), "int:-2147483648"},
      {"_neg", F(0), "float:-0"},
      {"negative", I(4), "int:-4"},
      {"char", I(65), "str:A"},
      {"char", I(321), "str:A"},
      {"char", I(-191), "str:A"},
      {"char", I(0), "str:"},
      {"char", I(256), "str:"},
      {"_true?", I(0), "bool:false"},
      {"_true?", I(-1), "bool:true"},
      {"_true?", Q(0), "bool:false"},
      {"_true?", Q(1LL << 40), "bool:true"},
      {"_true?", F(0), "bool:false"},
      {"_true?", F(-0.0), "bool:true"},  // a bit is set
      {"_true?", F(NAN), "bool:true"},
      {"_true?", D(-0.0), "bool:false"},  // compares equal to 0
      {"_true?", D(NAN), "bool:false"},
      {"_true?", D(0.5), "bool:true"},
      {"_form", D(100), "str:100"},
      {"_form", F(0.25), "str:0.25"},
      {"_form", D(0), "str:0"},
      {"_form", I(-5), "str:-5"},
      {"_form", F(1.5), "str:1.5"},
      {"_form", D(-0.5), "str:-0.5"},
      {"_form", F(1e10), "str:10000000000"},
      {"_form", D(1.0 / 3), "str:0.3333333333"},
      {"_form", Q(INT64_MIN), "str:-9223372036854775808"},
      {"_form", D(1e-11), "str:0"},
      {"_form", F(0.1), "str:0.1"},
  };
  for (const UnaryRow& r : rows) {
    Value* self = Make(r.self);
    Value* before = Make(r.self);
    EXPECT_EQ(Show(Named(self, r.name)), r.result) << r.name;
    // Only the methods whose own test expects a change may touch their value.
    EXPECT_EQ(Show(self), Show(before)) << r.name << " leaves this alone";
    EXPECT_FALSE(ErrorPending) << ErrorText;
  }
}

// _inc and _dec wrap around at the ends of the range. They give the void value, while abs! gives
// self, so its result can be used further.
TEST_F(Numeric, MethodsThatChangeThis) {
  struct ChangeRow {
    const char* name;
    Operand self;
    const char* after;
    bool givesThis;
  };
  const ChangeRow rows[] = {
      {"abs!", I(-5), "int:5", true},
      {"abs!", Q(-5), "quad:5", true},
      {"abs!", F(-0.5), "float:0.5", true},
      {"abs!", D(-2), "double:2", true},
      {"_inc", I(INT32_MAX), "int:-2147483648", false},
      {"_dec", Q(INT64_MIN), "quad:9223372036854775807", false},
      {"_dec", F(1.5), "float:0.5", false},
      {"_inc", D(-0.5), "double:0.5", false},
  };
  for (const ChangeRow& r : rows) {
    Value* self = Make(r.self);
    Value* result = Named(self, r.name);
    if (r.givesThis)
      EXPECT_EQ(result, self) << r.name;
    else
      EXPECT_EQ(result->cls, Classes.variant) << r.name;  // nothing, so the void value
    EXPECT_EQ(Show(self), r.after) << r.name;
  }
}

// ---- Making and releasing values ----

TEST_F(Numeric, NewDefAndDel) {
  // A created value belongs to the caller and is freed below; the pushed ones are temporaries that
  // TearDown releases.
  Value* fromDouble = CreateClassValue(Classes.integer, PushDValue(2.5));
  EXPECT_EQ(IntOf(fromDouble), 2);
  EXPECT_EQ(fromDouble->scope, static_cast<uint32_t>(ScopeBuiltin));
  FreeValue(fromDouble);

  EXPECT_EQ(QuadOf(PushClassValue(Classes.quad, PushSValue("$10"))), 16);
  EXPECT_EQ(FloatOf(PushClassValue(Classes.floating, PushSValue("2.5"))), 2.5f);
  // Without a source the number starts at 0.
  Value* zero = PushClassValue(Classes.doubleClass, nullptr);
  EXPECT_EQ(DoubleOf(zero), 0.0);
  EXPECT_EQ(zero->scope, static_cast<uint32_t>(ScopeBuiltin));
  EXPECT_FALSE(ErrorPending) << ErrorText;

  Value* copy = PushDuplicatedValue(PushQValue(-3));
  EXPECT_EQ(Show(copy), "quad:-3");

  // A record that only shares another value's data releases nothing.
  Value* original = PushIValue(9);
  Value* shared = PushReferenceValue(original);
  // The data belongs to the original, so _del on the sharing record must leave it alone, or the
  // read of the original below would use released memory.
  Method(shared, SlotDel);
  EXPECT_EQ(shared->data, original->data);
  EXPECT_EQ(IntOf(original), 9);
}

TEST_F(Numeric, IntegerTimesABlockRepeatsItsStatements) {
  // The test needs a _mul in the block class and is skipped as long as its slot is empty.
  if (!Classes.block->group()->slots[SlotMul]) GTEST_SKIP() << "block has no _mul yet";
  List* tokens = NewTokenList();
  auto* name = static_cast<Token*>(AppendItem(tokens, nullptr)->data);
  name->kind = TokenKind::Operator;
  name->code = 1;
  // The statement list has to end in a ListEnd, as the lexer would leave it.
  auto* end = static_cast<Token*>(AppendItem(tokens, nullptr)->data);
  end->kind = TokenKind::Separator;
  end->code = static_cast<int32_t>(SeparatorCode::ListEnd);
  Value* block = PushBlockValue(tokens, 0);

  Value* byInteger = Method(PushIValue(3), SlotMul, block);
  Value* byBlock = Method(block, SlotMul, PushIValue(3));
  ASSERT_NE(byInteger, nullptr) << ErrorText;
  ASSERT_NE(byBlock, nullptr) << ErrorText;
  EXPECT_EQ(byInteger->cls, Classes.block);
  // Both orders must repeat alike. The exact count is left open; it only has to exceed that of a
  // single copy.
  EXPECT_EQ(static_cast<List*>(byInteger->data)->count, static_cast<List*>(byBlock->data)->count);
  EXPECT_GT(static_cast<List*>(byInteger->data)->count, tokens->count);
}

// ---- Calls that the evaluator never makes ----

TEST_F(Numeric, AMethodWithoutAValueOfItsClassRaisesAnError) {
  // Three ways to a self without usable data: none at all, one of another class, and one whose
  // data _del has released. Each must give the same kind of error before the method reads the
  // data.
  Object* abs = FindObject(Classes.integer, "abs");
  EXPECT_EQ(Call(abs, NewArgumentsRequest(), nullptr, true), nullptr);
  EXPECT_EQ(FirstLine(TakeErrorText()), "Method used without a value of its class: \"integer\\abs\"");
  Call(FindObject(Classes.doubleClass, "_add"), ListOf1(PushIValue(1)), PushSValue("x"), true);
  EXPECT_EQ(FirstLine(TakeErrorText()), "Method used without a value of its class: \"double\\_add\"");

  // A value whose block a script released by calling _del.
  Value* released = PushIValue(3);
  Method(released, SlotDel);
  // _del leaves a null pointer behind, and that is what lets the next call notice the released
  // value.
  EXPECT_EQ(released->data, nullptr);
  EXPECT_EQ(Method(released, SlotAdd, PushIValue(1)), nullptr);
  EXPECT_EQ(FirstLine(TakeErrorText()), "Method used without a value of its class: \"integer\\_add\"");
}

// A missing argument is no error: the result is the void value, while null would mean a failed
// call. Each numeric class has to hold to this for all the slots listed.
TEST_F(Numeric, BinaryMethodsWithoutTheirArgumentGiveNothing) {
  const int slots[] = {SlotSet,   SlotAdd,   SlotSub,   SlotMul, SlotDiv, SlotPow, SlotAddIn,
                       SlotSubIn, SlotMulIn, SlotDivIn, SlotEq,  SlotLe,  SlotGr};
  for (Operand self : {I(1), Q(1), F(1), D(1)}) {
    for (int slot : slots) {
      Value* v = Make(self);
      Value* result = Method(v, slot);
      ASSERT_NE(result, nullptr) << SpecialName(slot);
      EXPECT_EQ(result->cls, Classes.variant) << SpecialName(slot);
      EXPECT_FALSE(ErrorPending) << ErrorText;
    }
  }
}

}  // namespace
