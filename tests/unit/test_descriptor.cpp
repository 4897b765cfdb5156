// Library descriptor tables: built with TableBuilder and written byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/call.h"
#include "core/context.h"
#include "core/descriptor.h"
#include "core/error.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// The tests recognise this routine in two ways: by comparing the stored entry with its address,
// and by calling it and reading 7.
Value* Seven() { return PushIValue(7); }
Value* Nothing() { return nullptr; }

// A raw table written entry by entry, as a host would lay it out.
class RawTable {
 public:
  RawTable& Byte(unsigned char b) {
    bytes.push_back(b);
    return *this;
  }
  // Copies strlen + 1 bytes so the ending zero goes into the table too; "max" adds four bytes.
  RawTable& Text(const char* text) {
    bytes.insert(bytes.end(), text, text + std::strlen(text) + 1);
    return *this;
  }
  // Appends the value's bytes in the machine's own order, with no padding, so it may land at any
  // offset. The type decides the width: Raw(0.125) adds eight bytes and Raw(1.5f) four, which is
  // why integers name theirs.
  template <class T> RawTable& Raw(T x) {
    auto* p = reinterpret_cast<const unsigned char*>(&x);
    bytes.insert(bytes.end(), p, p + sizeof x);
    return *this;
  }
  std::vector<unsigned char> bytes;
};

class Descriptor : public ::testing::Test {
 protected:
  void SetUp() override { group = CreateGroup("host", nullptr); }
  void TearDown() override { FreeObject(group); }
  // Only the start of the table is passed, so the table must carry its own ending 0. The result
  // points into the same vector, just past the last byte read, and is compared while that vector
  // is alive.
  const unsigned char* Extract(const std::vector<unsigned char>& table) { return ExtractObject(group, table.data()); }
  Object* Child(int i) { return static_cast<Object*>(ItemAt(group->group()->children, i)->data); }
  int Count() { return group->group()->children->count; }
  Object* group = nullptr;
};

}  // namespace

TEST_F(Descriptor, TerminatorAloneCreatesNothing) {
  // The 0xEE after the terminator must stay unread, so the expected end is one byte in, not two.
  const std::vector<unsigned char> table = {0, 0xEE};
  EXPECT_EQ(Extract(table), table.data() + 1);
  EXPECT_EQ(Count(), 0);
}

TEST_F(Descriptor, BuilderTableCreatesTheTree) {
  TableBuilder t;
  // The braces after an entry list its aliases, and the lambda fills the nested group. -(1LL <<
  // 40) needs more than 32 bits, so a shortened quad would show; 0.5 and 2.5 are exact in binary,
  // so they can be compared with plain equality.
  t.Function("seven", Seven, {"sv", "s7"})
      .Group("inner", [](TableBuilder& g) { g.Function("_add", Nothing).Integer("n", -5); }, {"in"})
      .Integer("i", -123456, {"ii"})
      .Float("f", 0.5f)
      .Quad("q", -(1LL << 40))
      .Double("d", 2.5)
      .Bool("b", -1);
  std::vector<unsigned char> table = t.Finish();
  EXPECT_EQ(Extract(table), table.data() + table.size());

  // An alias is a child of its own, placed right after its target: seven entries and four aliases
  // make 11. The members of "inner" are not counted here.
  const char* names[] = {"seven", "sv", "s7", "inner", "in", "i", "ii", "f", "q", "d", "b"};
  ASSERT_EQ(Count(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Child(i)->nameText(), names[i]);

  Object* seven = FindObject(group, "seven");
  EXPECT_EQ(seven->function()->functionKind, FunctionKind::Native);
  EXPECT_EQ(seven->function()->entry, &Seven);
  EXPECT_EQ(FindObject(group, "s7")->link, seven);
  // Calling through the alias must reach Seven as the function's own name would.
  Value* result = Call(FindObject(group, "sv"), NewArgumentsRequest(), nullptr, true);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(IntOf(result), 7);

  Object* inner = FindObject(group, "inner");
  // A group and its alias share one payload, so there is no second copy of the members.
  EXPECT_EQ(FindObject(group, "in")->payload, inner->payload);
  // Being named "_add" is enough to put the function into the group's addition slot.
  EXPECT_EQ(inner->group()->slots[SlotAdd], FindObject(inner, "_add"));
  EXPECT_EQ(IntOf(FindObject(inner, "n")->variable()->value), -5);

  struct Constant {
    const char* name;
    Object* cls;
  };
  for (const Constant& c :
       {Constant{"i", Classes.integer}, Constant{"f", Classes.floating}, Constant{"q", Classes.quad},
        Constant{"d", Classes.doubleClass}, Constant{"b", Classes.boolean}}) {
    Object* variable = FindObject(group, c.name);
    ASSERT_TRUE(variable && variable->isVariable()) << c.name;
    Value* v = variable->variable()->value;
    EXPECT_EQ(v->cls, c.cls) << c.name;
    EXPECT_EQ(v->scope, ScopeBuiltin) << c.name;
    EXPECT_EQ(v->owner, variable) << c.name;
  }
  EXPECT_EQ(IntOf(FindObject(group, "ii")->variable()->value), -123456);
  EXPECT_EQ(FloatOf(FindObject(group, "f")->variable()->value), 0.5f);
  EXPECT_EQ(QuadOf(FindObject(group, "q")->variable()->value), -(1LL << 40));
  EXPECT_EQ(DoubleOf(FindObject(group, "d")->variable()->value), 2.5);
  EXPECT_EQ(BoolOf(FindObject(group, "b")->variable()->value), -1);
}

TEST_F(Descriptor, RawTableWithHostRoutineAndGroupAlias) {
  // "argument" with its children, the 0 that ends them, then the alias "arg".
  NativeRoutine routine = Seven;
  RawTable raw;
  raw.Byte(EntryGroup).Text("argument");
  raw.Byte(EntryFunction).Text("count").Raw(routine);
  // All four bytes of 0x01020304 differ, so a wrong byte order would show. The text right after
  // the value is an alias of "limit".
  raw.Byte(EntryConstant).Text("limit").Byte(ConstInteger).Raw<int32_t>(0x01020304).Text("max");
  // This 0 ends only the children of "argument". The name after it therefore belongs to the outer
  // group, which is why "arg" is not found inside "argument".
  raw.Byte(0).Text("arg");
  raw.Byte(EntryConstant).Text("flag").Byte(ConstBool).Byte(0xFF);
  raw.Byte(EntryConstant).Text("big").Byte(ConstQuad).Raw<int64_t>(-2);
  raw.Byte(0);
  raw.Byte(0x7F);  // not part of the table
  const unsigned char* end = Extract(raw.bytes);
  EXPECT_EQ(end, raw.bytes.data() + raw.bytes.size() - 1);

  ASSERT_EQ(Count(), 4);
  Object* argument = Child(0);
  EXPECT_EQ(argument->nameText(), "argument");
  EXPECT_EQ(Child(1)->nameText(), "arg");
  EXPECT_EQ(Child(1)->link, argument);
  EXPECT_EQ(argument->group()->children->count, 3);
  EXPECT_EQ(FindObject(argument, "arg"), nullptr);
  EXPECT_EQ(FindObject(argument, "count")->function()->entry, &Seven);
  Object* max = FindObject(argument, "max");
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(max->link, FindObject(argument, "limit"));
  EXPECT_EQ(IntOf(max->variable()->value), 0x01020304);
  EXPECT_EQ(BoolOf(FindObject(group, "flag")->variable()->value), -1);  // a signed byte
  EXPECT_EQ(QuadOf(FindObject(group, "big")->variable()->value), -2);
}

TEST_F(Descriptor, AliasNamesStartAtCode33) {
  // "!" (33) begins an alias name; the kinds 1..3 and the terminator do not.
  RawTable raw;
  raw.Byte(EntryConstant).Text("x").Byte(ConstDouble).Raw(0.125).Text("!x");
  // The kind byte here follows "!x" directly; being below 33, it ends the alias list and starts a
  // new entry.
  raw.Byte(EntryConstant).Text("y").Byte(ConstFloat).Raw(1.5f);
  raw.Byte(0);
  EXPECT_EQ(Extract(raw.bytes), raw.bytes.data() + raw.bytes.size());
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Child(1)->nameText(), "!x");
  EXPECT_EQ(Child(1)->link, Child(0));
  EXPECT_EQ(FloatOf(Child(2)->variable()->value), 1.5f);
}

TEST_F(Descriptor, EmptyGroupAndNestedGroups) {
  RawTable raw;
  raw.Byte(EntryGroup).Text("outer");
  raw.Byte(EntryGroup).Text("empty").Byte(0);
  // The first 0 closes "deeper", "dr" then names it within "deep", and the second 0 closes "deep"
  // with no alias.
  raw.Byte(EntryGroup).Text("deep").Byte(EntryGroup).Text("deeper").Byte(0).Text("dr").Byte(0);
  raw.Byte(0).Text("o");
  raw.Byte(0);
  EXPECT_EQ(Extract(raw.bytes), raw.bytes.data() + raw.bytes.size());
  Object* outer = FindObject(group, "outer");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->group()->children->count, 2);
  Object* deep = FindObject(outer, "deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->group()->children->count, 2);
  EXPECT_EQ(FindObject(deep, "dr")->link, FindObject(deep, "deeper"));
  EXPECT_EQ(FindObject(group, "o")->link, outer);
  EXPECT_EQ(ErrorPending, 0);
}
