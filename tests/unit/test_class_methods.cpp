// Methods of bool, string, queue, block, pointer, object, variant and
// reference, called as the evaluator calls them: this plus an argument queue.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "builtins/native.h"
#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// The tests call methods by name and check the result, what became of this, and the error text.
// Invoke puts the arguments in a list and passes it to CallByName, which gives null when the call
// raised an error. Most values are temporaries from Push functions that TearDown releases together
// with any error left over, while items put in a queue by hand are made with Create functions and
// belong to it. Groups made under Root.main outlive a test, so the test that makes one frees it.
class Methods : public ::testing::Test {
 protected:
  void TearDown() override {
    ReleaseTemporaries();
    TakeErrorText();
  }
};

// Calls the method `name` of self's class with the given arguments.
Value* Invoke(Value* self, std::string_view name, std::initializer_list<Value*> arguments = {}) {
  // The list holds the argument records themselves and no copies, which is why tests can compare a
  // result or a recorded argument with the value they passed in.
  List* list = NewList(sizeof(Value));
  for (Value* a : arguments) AppendItem(list, a);
  return CallByName(self->cls, name, list, self, true, true);
}

Value* S(std::string_view s) { return PushSValue(s); }
Value* I(int32_t i) { return PushIValue(i); }
// A null or a value of another class gives a marker text, so a failed call shows as a failed
// comparison and does not crash the test.
std::string Text(const Value* v) { return v && v->cls == Classes.string ? TextOf(v) : "<not a string>"; }
// Reads the word of integer and bool results alike without checking the class. A missing result
// gives -999, which no test expects.
int32_t Word(const Value* v) { return v && v->data ? IntOf(v) : -999; }

List* Items(const Value* queue) { return static_cast<List*>(queue->data); }
Value* ItemValue(const Value* queue, int32_t i) { return static_cast<Value*>(ItemAt(Items(queue), i)->data); }

// The queue is a temporary and the strings are made for it, so releasing the queue releases them.
Value* StringQueue(std::initializer_list<const char*> texts) {
  Value* queue = PushClassValue(Classes.queue, nullptr);
  for (const char* t : texts) AppendItem(Items(queue), CreateSValue(t));
  return queue;
}

// Items that are no strings appear as the marker from Text, so the result still shows how many
// items there are.
std::string Texts(const Value* queue) {
  std::string joined;
  for (Item* item = Items(queue)->first; item; item = item->next) {
    if (!joined.empty()) joined += ",";
    joined += Text(static_cast<Value*>(item->data));
  }
  return joined;
}

// A native method of a test class that records how a hand-over reached it.
Value* handedThis = nullptr;
Value* handedArgument = nullptr;
// Takes this and the first argument from the running context. It reads the first argument
// unchecked, so it must be called with at least one.
Value* RecordHandOver() {
  handedThis = Current->thisValue;
  handedArgument = static_cast<Value*>(Current->arguments->first->data);
  return PushSValue("handed");
}

}  // namespace

TEST_F(Methods, StringOperators) {
  struct Case {
    const char* text;
    const char* method;
    // A function, so that the temporary is made when its case runs; null means a call without
    // arguments.
    Value* (*argument)();
    const char* expected;
  };
  // A number in _sub cuts that many characters from the end: 2 leaves "abcd" of "abcdef", 10
  // leaves nothing and -1 changes nothing. A quad counts by its low 32 bits, so 2^32 + 1 cuts one
  // character. A string is removed wherever it occurs, and an empty one nowhere. For _args an
  // index past the end gives "", while a negative one gives the first character.
  const Case cases[] = {
      {"abc", "_add", [] { return S("def"); }, "abcdef"},
      {"abcdef", "_sub", [] { return I(2); }, "abcd"},
      {"abcdef", "_sub", [] { return I(10); }, ""},
      {"abcdef", "_sub", [] { return I(-1); }, "abcdef"},
      {"abcdef", "_sub", [] { return PushQValue((int64_t{1} << 32) + 1); }, "abcde"},
      {"banana", "_sub", [] { return S("an"); }, "ba"},
      {"banana", "_sub", [] { return S(""); }, "banana"},
      {"ab", "_mul", [] { return I(3); }, "ababab"},
      {"ab", "_mul", [] { return I(0); }, ""},
      {"hello", "_args", [] { return I(9); }, ""},
      {"hello", "_args", [] { return I(-3); }, "h"},
      {"Hello World", "upperCase", nullptr, "HELLO WORLD"},
      {"Hello World", "lowerCase", nullptr, "hello world"},
      {"abc", "_neg", nullptr, "cba"},
      {"abc", "_form", nullptr, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.method);
    Value* self = S(c.text);
    Value* result = c.argument ? Invoke(self, c.method, {c.argument()}) : Invoke(self, c.method);
    EXPECT_EQ(Text(result), c.expected) << ErrorText;
    // The plain forms build a new string and must leave this alone; the forms with an exclamation
    // mark are tested separately.
    EXPECT_EQ(Text(self), c.text);
  }
}

// The steps build on each other: each one starts from the text the step before it left, so their
// order matters.
TEST_F(Methods, StringInPlaceFormsChangeThis) {
  Value* s = S("ab");
  Invoke(s, "_add!", {S("cd")});
  EXPECT_EQ(Text(s), "abcd");
  Invoke(s, "_sub!", {I(1)});
  EXPECT_EQ(Text(s), "abc");
  Invoke(s, "_mul!", {I(2)});
  EXPECT_EQ(Text(s), "abcabc");
  Invoke(s, "upperCase!");
  EXPECT_EQ(Text(s), "ABCABC");
  Invoke(s, "lowerCase!");
  EXPECT_EQ(Text(s), "abcabc");
  // An empty replacement deletes: "abcabc" without its two "b" is "acac".
  Invoke(s, "replace!", {S("b"), S("")});
  EXPECT_EQ(Text(s), "acac");
}

TEST_F(Methods, StringCountsIndexesAndCompares) {
  // Occurrences are counted without overlap: "aaaa" holds "aa" at 0 and 2, so the result is 2 and
  // not 3.
  EXPECT_EQ(Word(Invoke(S("aaaa"), "_div", {S("aa")})), 2);
  EXPECT_EQ(Word(Invoke(S("banana"), "_div", {S("")})), 0);
  // Several numbers pick several characters: index 1 is "e" and index 4 is "o".
  EXPECT_EQ(Text(Invoke(S("hello"), "_args", {I(1), I(4)})), "eo");
  // With a string among the arguments _args searches instead of picking: from position 0, "ll" is
  // found at 2. The next line leaves out the start and gets -1 for a text that does not occur.
  EXPECT_EQ(Word(Invoke(S("hello"), "_args", {I(0), S("ll")})), 2);
  EXPECT_EQ(Word(Invoke(S("hello"), "_args", {S("z")})), -1);
  EXPECT_EQ(Word(Invoke(S("hello"), "length")), 5);
  EXPECT_EQ(Word(Invoke(S(""), "_true?")), 0);
  EXPECT_EQ(Word(Invoke(S("x"), "_true?")), 1);

  struct Case {
    const char* a;
    const char* method;
    const char* b;
    int32_t expected;
  };
  // Strings are ordered by their bytes, taken as unsigned: "B" comes before "a", and the byte 0xe9
  // comes after "z", which a signed char would put first. Where one text starts the other, the
  // shorter one comes first.
  const Case cases[] = {
      {"abc", "_gr", "abd", 0}, {"abd", "_gr", "abc", 1}, {"ab", "_le", "abc", 1}, {"B", "_le", "a", 1},
      {"abc", "_eq", "abc", 1}, {"abc", "_eq", "abC", 0}, {"\xe9", "_gr", "z", 1}, {"abc", "_gr", "ab", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Word(Invoke(S(c.a), c.method, {S(c.b)})), c.expected) << c.a << c.method << c.b;
}

TEST_F(Methods, StringReplaceAndIndent) {
  // The pairs are applied one after the other to the result so far: "ab" becomes "bb" by the first
  // pair, and then both "b" become "c".
  EXPECT_EQ(Text(Invoke(S("ab"), "replace", {S("a"), S("b"), S("b"), S("c")})), "cc");
  // An incomplete pair is not read.
  EXPECT_EQ(Text(Invoke(S("ab"), "replace", {S("a"), S("x"), S("b")})), "xb");
  // An empty search text matches nowhere, so the text stays as it is.
  EXPECT_EQ(Text(Invoke(S("aaa"), "replace", {S(""), S("x")})), "aaa");

  Value* two = S("one\r\ntwo");
  // Indenting leaves the first line alone and works on the lines after a line break. A negative
  // number takes the blanks away again.
  Value* indented = Invoke(two, "indent", {I(2)});
  EXPECT_EQ(Text(indented), "one\r\n  two");
  EXPECT_EQ(Text(Invoke(indented, "indent", {I(-2)})), "one\r\ntwo");
  // The second line has one blank and two are to go, so the line is left whole rather than cut by
  // one.
  EXPECT_EQ(Text(Invoke(S("a\r\n b"), "indent", {I(-2)})), "a\r\n b");
  // Without an argument there is no result.
  EXPECT_EQ(Invoke(two, "indent")->cls, Classes.variant);
  Invoke(two, "indent!", {I(1)});
  EXPECT_EQ(Text(two), "one\r\n two");
}

TEST_F(Methods, StringAssignment) {
  struct Case {
    const char* name;
    Value* (*source)();
    const char* expected;
  };
  // Numbers become text with a fixed number of decimals, six for a float and ten for a double, and
  // a quad keeps all its digits: 2^40 is 1099511627776.
  const Case cases[] = {
      {"integer", [] { return I(-15); }, "-15"},
      {"quad", [] { return PushQValue(int64_t{1} << 40); }, "1099511627776"},
      {"float", [] { return PushFValue(1.5f); }, "1.500000"},
      {"double", [] { return PushDValue(1.5); }, "1.5000000000"},
      {"string", [] { return S("copy"); }, "copy"},
  };
  for (const Case& c : cases) {
    Value* target = S("old");
    Value* source = c.source();
    // Assignment gives back its argument, not this.
    EXPECT_EQ(Invoke(target, "_set", {source}), source) << c.name;
    EXPECT_EQ(Text(target), c.expected) << c.name;
  }
  // A bool is handed to bool's _fSet, which does not exist.
  EXPECT_EQ(Invoke(S("old"), "_set", {PushBValue(1)}), nullptr);
  EXPECT_NE(ErrorText.find("The class don't contains a method: \"bool\\_fSet\""), std::string::npos) << ErrorText;
}

TEST_F(Methods, StringTooLargeIsAnError) {
  // Four characters repeated 2147483647 times make 8589934588 bytes, more than a 32-bit length can
  // hold. The call must raise instead of working with a wrapped size.
  EXPECT_EQ(Invoke(S("abcd"), "_mul", {I(2147483647)}), nullptr);
  EXPECT_NE(ErrorText.find("Out of memory"), std::string::npos) << ErrorText;
}

// An argument of a foreign class goes to that class's "f" method, with this
// and the argument swapped.
TEST_F(Methods, ForeignArgumentsAreHandedOver) {
  // A plain group serves as the class here, and PushBareValue makes a value of it. Its methods
  // just record the call, so the test sees how this and the argument arrive.
  Object* point = CreateGroup("point", Root.main);
  CreateFunction("_fAdd", RecordHandOver, point);
  CreateFunction("_fSet", RecordHandOver, point);
  Value* p = PushBareValue(point);
  Value* s = S("left");
  // The string does not know the class point, so the call goes on to point's _fAdd with p as this
  // and s as the argument. The result of that method becomes the result of _add.
  EXPECT_EQ(Text(Invoke(s, "_add", {p})), "handed");
  EXPECT_EQ(handedThis, p);
  EXPECT_EQ(handedArgument, s);
  // Assignments and in-place forms give their argument.
  Value* b = PushBValue(0);
  EXPECT_EQ(Invoke(b, "_set", {p}), p);
  EXPECT_EQ(handedArgument, b);
  CreateFunction("_fAdd!", RecordHandOver, point);
  // The handed-over method returns "handed", but the in-place form drops that and gives its
  // argument p.
  EXPECT_EQ(Invoke(s, "_add!", {p}), p);
  EXPECT_EQ(handedThis, p);
  EXPECT_EQ(handedArgument, s);
  // The class point has no _fSub, so the error names the method that was looked for in the foreign
  // class and not the string's own _sub.
  EXPECT_EQ(Invoke(s, "_sub", {p}), nullptr);
  EXPECT_NE(ErrorText.find("The class don't contains a method: \"point\\_fSub\""), std::string::npos) << ErrorText;
  TakeErrorText();
  // The values of the class go before the class.
  ReleaseTemporaries();
  FreeObject(point);
}

// Two classes that each hand _eq over to the other stop after one round.
TEST_F(Methods, EqualityHandOverDoesNotCycle) {
  Value* pointer = PushPValue(Root.main);
  struct Case {
    Value* left;
    Value* right;
  };
  // Both orders are run, so that each of the classes starts the round once and receives it once.
  const Case cases[] = {{S("a"), pointer}, {pointer, S("a")}, {PushBValue(1), pointer}, {pointer, PushBValue(0)}};
  for (const Case& c : cases) {
    Value* result = Invoke(c.left, "_eq", {c.right});
    ASSERT_NE(result, nullptr) << ErrorText;
    // When neither side can compare the two, the answer is a bool that says unequal, not a missing
    // result or an error.
    EXPECT_EQ(result->cls, Classes.boolean);
    EXPECT_EQ(Word(result), 0);
  }
}

TEST_F(Methods, BoolMethods) {
  struct Case {
    int32_t word;
    const char* method;
    Value* (*argument)();
    int32_t expected;
  };
  // Texts are matched without regard to case, and "yes" is not taken for true. A number is
  // compared as it stands: True equals 1 but not 5, although assigning a non-zero number gives
  // True, as 7 does below.
  const Case cases[] = {
      {1, "_eq", [] { return S("TRUE"); }, 1},
      {0, "_eq", [] { return S("False"); }, 1},
      {1, "_eq", [] { return S("yes"); }, 0},
      {1, "_eq", [] { return I(1); }, 1},
      {1, "_eq", [] { return I(5); }, 0},
      {0, "_eq", [] { return PushBValue(0); }, 1},
      {1, "invert", nullptr, 0},
      {0, "invert", nullptr, 1},
  };
  for (const Case& c : cases) {
    Value* self = PushBValue(c.word);
    Value* result = c.argument ? Invoke(self, c.method, {c.argument()}) : Invoke(self, c.method);
    EXPECT_EQ(Word(result), c.expected) << c.word << " " << c.method;
  }

  // A text that names neither truth value is assigned to a false flag, which stays false.
  Value* flag = PushBValue(0);
  Invoke(flag, "_set", {S("maybe")});
  EXPECT_EQ(BoolOf(flag), 0);
  Invoke(flag, "_set", {I(7)});
  EXPECT_EQ(BoolOf(flag), 1);
  Invoke(flag, "_set", {S("FALSE")});
  EXPECT_EQ(BoolOf(flag), 0);
  // The in-place form gives this back, and so does _true?, since a bool is already its own truth
  // value.
  EXPECT_EQ(Invoke(flag, "invert!"), flag);
  EXPECT_EQ(BoolOf(flag), 1);
  EXPECT_EQ(Invoke(flag, "_true?"), flag);
  EXPECT_EQ(Text(Invoke(flag, "_form")), "True");
  EXPECT_EQ(Text(Invoke(PushBValue(0), "_form")), "False");
  Value* a = S("a");
  Value* b = S("b");
  // The result is the chosen argument itself: the first for True, the second for False.
  EXPECT_EQ(Invoke(flag, "select", {a, b}), a);
  EXPECT_EQ(Invoke(PushBValue(0), "sel", {a, b}), b);
}

TEST_F(Methods, QueueIndexing) {
  Value* q = StringQueue({"1", "2", "3"});
  // A single index gives the item itself and no copy, so the assignment on the next line through
  // the result changes the queue.
  EXPECT_EQ(Invoke(q, "_args", {I(0)}), ItemValue(q, 0));
  Invoke(Invoke(q, "_args", {I(0)}), "_set", {S("9")});
  EXPECT_EQ(Texts(q), "9,2,3");
  // Several indexes give a new queue of references. Index 5 does not exist and is left out, so two
  // items remain, and they share their data with the items of q.
  Value* several = Invoke(q, "_args", {I(0), I(2), I(5)});
  ASSERT_EQ(several->cls, Classes.queue);
  EXPECT_EQ(Texts(several), "9,3");
  EXPECT_EQ(ItemValue(several, 0)->data, ItemValue(q, 0)->data);
  EXPECT_NE(ItemValue(several, 0)->scope & ScopeReference, 0u);
  Value* outside = I(7);
  // A single index outside the queue is no error: the argument comes back as it was passed. A
  // caller that needs to know has to check the count first.
  EXPECT_EQ(Invoke(q, "_args", {outside}), outside);
  EXPECT_EQ(Invoke(q, "_args")->cls, Classes.variant);
}

TEST_F(Methods, QueueGrowsAndShrinks) {
  Value* q = PushClassValue(Classes.queue, nullptr);
  // The arguments are put in front one after the other, so the last of them ends up first.
  Invoke(q, "prepend", {S("1"), S("2"), S("3")});
  EXPECT_EQ(Texts(q), "3,2,1");
  Value* kept = S("r");
  Invoke(q, "append", {S("4")});
  Invoke(q, "appendRef", {kept});
  EXPECT_EQ(Texts(q), "3,2,1,4,r");
  // Unlike append, appendRef stores a reference, so the item has the data of the value passed in.
  EXPECT_EQ(ItemValue(q, 4)->data, kept->data);
  EXPECT_EQ(Word(Invoke(q, "count")), 5);
  // The indexes mean places in the queue as it was before the call. From 3,2,1,4,r, index 0 takes
  // "3" and index 2 takes "1"; the repeated 2 counts once, and 17 is ignored.
  Invoke(q, "remove", {I(0), I(2), I(2), I(17)});
  EXPECT_EQ(Texts(q), "2,4,r");
  Invoke(q, "remove", {I(1), I(1)});
  EXPECT_EQ(Texts(q), "2,r");
  // The value to fill with is itself the first item of the queue, so it must stay readable while
  // the items are being written.
  Invoke(q, "fill", {ItemValue(q, 0)});
  EXPECT_EQ(Texts(q), "2,2");
  EXPECT_EQ(Word(Invoke(q, "_true?")), 1);
  // Both items go although the second would move to index 0 once the first is removed, because the
  // places are those from before the call.
  Invoke(q, "remove", {I(0), I(1)});
  EXPECT_EQ(Word(Invoke(q, "_true?")), 0);
  // With nothing to choose from, the result is untyped and no error is raised.
  EXPECT_EQ(Invoke(q, "random")->cls, Classes.variant);
}

TEST_F(Methods, QueueAppendValueMakesAValueOfTheClass) {
  Value* q = PushClassValue(Classes.queue, nullptr);
  // The first argument points at the class and the second is the initial value, which that class
  // converts, so 12 is stored as the text "12". The result is the new item in the queue, not a
  // copy.
  Value* made = Invoke(q, "appendValue", {PushPValue(Classes.string), I(12)});
  ASSERT_NE(made, nullptr) << ErrorText;
  EXPECT_EQ(Texts(q), "12");
  EXPECT_EQ(made, ItemValue(q, 0));
  Invoke(q, "prependValue", {PushPValue(Classes.boolean), S("true")});
  ASSERT_EQ(Items(q)->count, 2);
  EXPECT_EQ(BoolOf(ItemValue(q, 0)), 1);
  // A pointer to a function is no class. The call must raise before anything is added, so the
  // count stays at 2.
  EXPECT_EQ(Invoke(q, "appendValue", {PushPValue(FindObject(Classes.string, "length"))}), nullptr);
  EXPECT_NE(ErrorText.find("\"queue:appendValue\" needs a class!"), std::string::npos) << ErrorText;
  EXPECT_EQ(Items(q)->count, 2);
}

TEST_F(Methods, QueueSubtraction) {
  Value* q = StringQueue({"a", "b", "c"});
  // The two strings are looked up among the three items: "a" is removed, and "x", which is not
  // there, makes no difference.
  EXPECT_EQ(Texts(Invoke(q, "_sub", {StringQueue({"x", "a"})})), "b,c");
  Value* counts = PushClassValue(Classes.queue, nullptr);
  AppendItem(Items(counts), CreateIValue(1));
  AppendItem(Items(counts), CreateIValue(0));
  AppendItem(Items(counts), CreateIValue(1));
  // Here each number works on the string at its own place: 1 cuts "ab" to "a", 0 leaves "cd", and
  // 1 cuts "ef" to "e".
  EXPECT_EQ(Texts(Invoke(StringQueue({"ab", "cd", "ef"}), "_sub", {counts})), "a,cd,e");
  // A single string is subtracted from each item in turn, and the items themselves stay.
  EXPECT_EQ(Texts(Invoke(StringQueue({"ab", "cb"}), "_sub", {S("b")})), "a,c");
  EXPECT_EQ(Texts(q), "a,b,c");
}

TEST_F(Methods, QueuePushAddsToTheArgumentQueue) {
  Value* q = StringQueue({"p", "q"});
  List* arguments = Current->arguments;
  // With kShareArguments the method works on the argument queue of the running context instead of
  // one of its own. It must be empty here, or the counts below would include what was there
  // before.
  ASSERT_EQ(arguments->count, 0);
  CallByName(Classes.queue, "push", kShareArguments, q, false, true);
  ASSERT_EQ(arguments->count, 2);
  EXPECT_NE(arguments->first->data, ItemValue(q, 0));
  EXPECT_EQ(Text(static_cast<Value*>(arguments->first->data)), "p");
  // The copies belong to the argument queue: emptying it frees them.
  ClearArguments(arguments);
  // pushRef's references share the items' data and keep the items alive
  // until they are popped or dropped.
  CallByName(Classes.queue, "pushRef", kShareArguments, q, false, true);
  ASSERT_EQ(arguments->count, 2);
  auto* pushed = static_cast<Value*>(arguments->last->data);
  EXPECT_EQ(pushed->data, ItemValue(q, 1)->data);
  EXPECT_TRUE(pushed->scope & ScopeReference);
  // The reference remembers the item it was made from, besides sharing its data.
  EXPECT_EQ(pushed->target, ItemValue(q, 1));
  ClearArguments(arguments);
}

namespace {

Token* TokenAt(const Value* block, int32_t i) {
  return static_cast<Token*>(ItemAt(static_cast<List*>(block->data), i)->data);
}

// A block of one statement: the name `name` and the ListEnd.
Value* OneStatement(const char* name) {
  List* list = NewTokenList();
  auto* token = static_cast<Token*>(AppendItem(list, nullptr)->data);
  token->kind = TokenKind::Name;
  token->name = InternName(name);
  token = static_cast<Token*>(AppendItem(list, nullptr)->data);
  token->kind = TokenKind::Separator;
  // The token list of a block ends with ListEnd, so it has to be added by hand where no lexer
  // builds the list.
  token->code = static_cast<int32_t>(SeparatorCode::ListEnd);
  return PushBlockValue(list, 0);
}

// The kind is checked first because a code has its meaning within a kind: an operator token can
// carry the same number as a separator.
bool EndsAs(const Token* t, SeparatorCode code) {
  return t->kind == TokenKind::Separator && t->code == static_cast<int32_t>(code);
}

}  // namespace

TEST_F(Methods, BlockJoinAndRepeat) {
  Value* empty = PushClassValue(Classes.block, nullptr);
  // The size leaves out the closing ListEnd: an empty block has size 0 and still holds one token.
  EXPECT_EQ(Word(Invoke(empty, "size")), 0);
  ASSERT_EQ(static_cast<List*>(empty->data)->count, 1);

  Value* joined = Invoke(OneStatement("a"), "_add", {OneStatement("b")});
  // Two statements of two tokens each make four. The ListEnd of the first block must turn into a
  // StatementEnd, since a ListEnd in the middle would end the block there.
  ASSERT_EQ(static_cast<List*>(joined->data)->count, 4);
  EXPECT_EQ(TokenAt(joined, 0)->name->view(), "a");
  EXPECT_TRUE(EndsAs(TokenAt(joined, 1), SeparatorCode::StatementEnd));
  EXPECT_EQ(TokenAt(joined, 2)->name->view(), "b");
  EXPECT_TRUE(EndsAs(TokenAt(joined, 3), SeparatorCode::ListEnd));

  // Joining to an empty block puts no StatementEnd in front, so the result is as long as the other
  // block alone.
  Value* fromEmpty = Invoke(empty, "_add", {OneStatement("b")});
  EXPECT_EQ(Word(Invoke(fromEmpty, "size")), 1);
  EXPECT_EQ(Word(Invoke(empty, "size")), 0);

  // Three names with two StatementEnds between them give size 5, and the ListEnd follows at index
  // 5.
  Value* three = Invoke(OneStatement("a"), "_mul", {I(3)});
  EXPECT_EQ(Word(Invoke(three, "size")), 5);
  EXPECT_TRUE(EndsAs(TokenAt(three, 5), SeparatorCode::ListEnd));
  EXPECT_TRUE(EndsAs(TokenAt(three, 3), SeparatorCode::StatementEnd));
  EXPECT_EQ(Word(Invoke(Invoke(OneStatement("a"), "_mul", {I(0)}), "size")), 0);
  EXPECT_EQ(Word(Invoke(Invoke(empty, "_mul", {I(3)}), "size")), 0);
  // Each copy takes two tokens, so 2^30 copies would need 2^31, one more than the largest int32_t.
  // The repeat must be refused with an error and no result.
  EXPECT_EQ(Invoke(OneStatement("a"), "_mul", {I(1 << 30)}), nullptr);
  EXPECT_NE(ErrorText.find("Out of memory"), std::string::npos) << ErrorText;
}

TEST_F(Methods, BlockAssignmentKeepsABorrowedList) {
  Value* owner = OneStatement("a");
  List* list = static_cast<List*>(owner->data);
  // The ScopeReference flag makes this a second block on the same list without owning it.
  Value* borrowed = PushBlockValue(list, ScopeReference);
  Invoke(borrowed, "_set", {OneStatement("b")});
  // Assignment replaces the tokens inside the list and keeps the list itself. A new list would
  // leave the owner with the old tokens, and here the owner sees the "b" written through the other
  // block.
  EXPECT_EQ(owner->data, list);
  EXPECT_EQ(TokenAt(owner, 0)->name->view(), "b");
  // Assigning a block to itself must not empty the list before it has been copied.
  Invoke(owner, "_set", {owner});
  EXPECT_EQ(TokenAt(owner, 0)->name->view(), "b");
}

TEST_F(Methods, BlockFromTextAndItsTextForm) {
  Value* block = PushClassValue(Classes.block, nullptr);
  EXPECT_EQ(Text(Invoke(block, "_form")), "{}");
  // A string given to a block is read as source text. "x = 1" gives three tokens, and the ListEnd
  // is added behind them at index 3.
  Invoke(block, "_set", {S("x = 1")});
  EXPECT_EQ(Word(Invoke(block, "size")), 3);
  EXPECT_TRUE(EndsAs(TokenAt(block, 3), SeparatorCode::ListEnd));
  EXPECT_EQ(Text(Invoke(block, "_form")), "{ x = 1 }");

  // The text is turned into tokens before it is joined: three from x = 1, a StatementEnd and y
  // make 5. Two statements are then printed on lines of their own, where one fitted between the
  // braces.
  Value* joined = Invoke(block, "_add", {S("y")});
  EXPECT_EQ(Word(Invoke(joined, "size")), 5);
  EXPECT_EQ(Text(Invoke(joined, "_form")), "{\r\n  x = 1\r\n  y\r\n}");
  EXPECT_EQ(Word(Invoke(Invoke(PushClassValue(Classes.block, nullptr), "_add", {S("")}), "size")), 0);

  // A lexer error leaves the block as it was.
  EXPECT_EQ(Invoke(block, "_set", {S("f(")}), nullptr);
  EXPECT_EQ(ErrorPending, 1);
  TakeErrorText();
  // The failed assignment must not have touched the tokens, which means that the new text is read
  // completely before the old list is replaced.
  EXPECT_EQ(Word(Invoke(block, "size")), 3);
  EXPECT_EQ(Invoke(block, "_add", {S(")")}), nullptr);
  TakeErrorText();
  // An empty text is valid source and empties the block without an error.
  Invoke(block, "_set", {S("")});
  EXPECT_EQ(Word(Invoke(block, "size")), 0);
}

TEST_F(Methods, PointerMethods) {
  // The group holds the variable a and after it the group b, which holds the function f. The steps
  // below depend on this order.
  Object* group = CreateGroup("tg", Root.main);
  Object* a = CreateVariable("a", CreateIValue(1), group);
  Object* b = CreateGroup("b", group);
  CreateFunction("f", RecordHandOver, b);

  // A new pointer is null: it can be printed and tested for truth, but a method that needs the
  // object raises.
  Value* p = PushClassValue(Classes.pointer, nullptr);
  EXPECT_EQ(p->scope, static_cast<uint32_t>(ScopeBuiltin | ScopeObject));
  EXPECT_EQ(Text(Invoke(p, "_form")), "<NULL>");
  EXPECT_EQ(Word(Invoke(p, "_true?")), 0);
  EXPECT_EQ(Invoke(p, "name"), nullptr);
  EXPECT_NE(ErrorText.find("A null pointer can not use \"name()\"!"), std::string::npos) << ErrorText;
  TakeErrorText();

  Invoke(p, "_def", {PushPValue(group)});
  EXPECT_EQ(Text(Invoke(p, "_form")), "@tg");
  EXPECT_EQ(Word(Invoke(p, "childCount")), 2);
  // The arguments are steps down the tree, by name or by index: first the child "b", then its
  // child 0, which is f. The path printed below leaves main out.
  Value* walked = Invoke(p, "_args", {S("b"), I(0)});
  ASSERT_EQ(walked->cls, Classes.pointer);
  EXPECT_EQ(Text(Invoke(walked, "path")), "tg\\b\\f");
  EXPECT_EQ(Word(Invoke(walked, "function?")), 1);
  // A native function has no token block, so its address comes back as a quad.
  EXPECT_EQ(Invoke(walked, "block")->cls, Classes.quad);
  // A step that finds nothing is no error, but the result is an integer instead of a pointer, so
  // callers can tell by its class. The same happens on the next line, where the variable a has no
  // child to step into.
  EXPECT_EQ(Invoke(p, "_args", {S("nothing")})->cls, Classes.integer);
  EXPECT_EQ(Invoke(p, "_args", {S("a"), I(0)})->cls, Classes.integer);

  Invoke(p, "_set", {PushPValue(a)});
  EXPECT_EQ(Text(Invoke(p, "name")), "a");
  EXPECT_EQ(Word(Invoke(p, "variable?")), 1);
  EXPECT_EQ(Invoke(p, "childCount"), nullptr);
  EXPECT_NE(ErrorText.find("Only object groups can use \"childCount()\"!"), std::string::npos);
  TakeErrorText();
  EXPECT_EQ(Invoke(p, "block"), nullptr);
  EXPECT_NE(ErrorText.find("Only functions contains a block."), std::string::npos);
  TakeErrorText();
  EXPECT_EQ(Word(Invoke(p, "_eq", {PushPValue(a)})), 1);
  EXPECT_EQ(Word(Invoke(p, "_eq", {PushPValue(b)})), 0);
  EXPECT_EQ(static_cast<Object*>(Invoke(p, "next")->data), b);
  // There is nothing before a, so the result is a pointer value with null data, not a missing
  // value.
  EXPECT_EQ(Invoke(p, "previous")->data, nullptr);
  // Moves p itself, where previous gives a new pointer. Stepping before the first child, or with
  // _inc past the last one, leaves it null.
  Invoke(p, "_dec");
  EXPECT_EQ(p->data, nullptr);
  Invoke(p, "_set", {PushPValue(b)});
  Invoke(p, "_inc");
  EXPECT_EQ(p->data, nullptr);
  Invoke(p, "_set", {PushPValue(a)});
  // Of the numbers tried, 0 sets the pointer to null and 3 leaves it where it was, so a number is
  // not taken as an address.
  Invoke(p, "_set", {I(3)});
  EXPECT_EQ(p->data, a);
  Invoke(p, "_set", {I(0)});
  EXPECT_EQ(p->data, nullptr);

  // Through _args of main: std, then its first child.
  Value* m = PushPValue(Root.main);
  // The method get walks the tree as _args does.
  Value* first = Invoke(m, "get", {S("std"), I(0)});
  ASSERT_EQ(first->cls, Classes.pointer);
  EXPECT_EQ(first->data, Root.std->group()->children->first->data);
  FreeObject(group);
}

TEST_F(Methods, ObjectValueImportsRenamesAndClears) {
  Object* group = CreateGroup("source", Root.main);
  Object* a = CreateVariable("a", CreateIValue(1), group);
  CreateVariable("b", CreateIValue(2), group);
  Value* o = PushClassValue(Classes.object, nullptr);
  auto* own = static_cast<Object*>(o->data);
  Invoke(o, "import", {PushPValue(group)});
  ASSERT_EQ(own->group()->children->count, 2);
  Object* imported = FindObject(own, "a");
  ASSERT_NE(imported, nullptr);
  // Importing does not copy: the new child links to the original and shares its payload.
  EXPECT_EQ(imported->link, a);
  EXPECT_EQ(imported->payload, a->payload);
  // A group importing itself takes each child once.
  Invoke(o, "import", {o});
  // The group had two children and gets one more for each. Those added during the import must not
  // be imported in turn, or the loop would never end.
  EXPECT_EQ(own->group()->children->count, 4);
  EXPECT_EQ(Invoke(o, "import", {PushPValue(a)}), nullptr);
  EXPECT_NE(ErrorText.find("Only groups can be imported."), std::string::npos) << ErrorText;
  TakeErrorText();
  Invoke(o, "rename", {S("record")});
  EXPECT_EQ(Text(Invoke(o, "name")), "record");
  // On an object value, the definition sets the name of its group, here from the number 5.
  Invoke(o, "_def", {I(5)});
  EXPECT_EQ(own->nameText(), "5");
  // The links go before the source group is freed at the end, so none of them is left pointing at
  // a freed variable.
  Invoke(o, "clear");
  EXPECT_EQ(own->group()->children->count, 0);
  EXPECT_EQ(Word(Invoke(o, "group?")), 1);
  FreeObject(group);
}

TEST_F(Methods, UntypedValuesPrintUntyped) {
  // A value that was never assigned has no class to print by, so it prints a fixed text and raises
  // nothing.
  EXPECT_EQ(Text(Invoke(PushClassValue(Classes.variant, nullptr), "_form")), "<UNTYPED>");
  EXPECT_EQ(Text(Invoke(PushClassValue(Classes.reference, nullptr), "_form")), "<UNTYPED>");
}

// A method given a `this` of another class raises instead of reading foreign data.
TEST_F(Methods, ForeignThisIsAnError) {
  Value* number = I(3);
  // Calls CallByName directly, because Invoke would look the method up in the class of the number
  // and never reach the string's length.
  EXPECT_EQ(CallByName(Classes.string, "length", NewArgumentsRequest(), number, true, true), nullptr);
  EXPECT_NE(ErrorText.find("Method used without a value of its class: \"string\\length\""), std::string::npos)
      << ErrorText;
  TakeErrorText();
  // A missing this is refused in the same way as one of another class, also for _del.
  EXPECT_EQ(CallByName(Classes.queue, "_del", NewArgumentsRequest(), nullptr, false, true), nullptr);
  EXPECT_EQ(ErrorPending, 1);
}

// A group of its own, so the test does not hang on which functions are still placeholders.
TEST_F(Methods, PlaceholdersNameThemselves) {
  Object* group = CreateGroup("later", nullptr);
  CreateFunction("feature", NotYetAvailable, group);
  EXPECT_EQ(CallByName(group, "feature", NewArgumentsRequest(), nullptr, true, true), nullptr);
  // One native function can stand for many methods, because the error takes its path from the
  // function object being called and not from the code.
  EXPECT_NE(ErrorText.find("Not yet available: \"later\\feature\""), std::string::npos) << ErrorText;
  FreeObject(group);
}

TEST_F(Methods, QueueSumAndAverage) {
  Value* numbers = PushClassValue(Classes.queue, nullptr);
  Invoke(numbers, "append", {I(1), I(2), I(3)});
  Value* sum = Invoke(numbers, "sum");
  ASSERT_NE(sum, nullptr) << ErrorText;
  EXPECT_EQ(sum->cls, Classes.integer);
  EXPECT_EQ(IntOf(sum), 6);
  // The sum must not be built in the first item: all three numbers are still there, and none has
  // become a string.
  EXPECT_EQ(Texts(numbers), "<not a string>,<not a string>,<not a string>");
  Value* average = Invoke(numbers, "average");
  ASSERT_NE(average, nullptr) << ErrorText;
  // The average of integers is a float, so that it can hold a fraction: 6 / 3 gives 2.0. Doubles
  // keep their own class, and 3.5 / 2 gives 1.75.
  EXPECT_EQ(average->cls, Classes.floating);
  EXPECT_EQ(FloatOf(average), 2.0f);

  Value* doubles = PushClassValue(Classes.queue, nullptr);
  Invoke(doubles, "append", {PushDValue(1.5), PushDValue(2.0)});
  Value* mean = Invoke(doubles, "average");
  ASSERT_NE(mean, nullptr) << ErrorText;
  EXPECT_EQ(mean->cls, Classes.doubleClass);
  EXPECT_EQ(DoubleOf(mean), 1.75);

  // The sum adds the items with their own class's addition, so strings are joined in order.
  EXPECT_EQ(Text(Invoke(StringQueue({"a", "b", "c"}), "sum")), "abc");
  // An empty queue has no average, since it would mean dividing by zero, so the call raises.
  EXPECT_EQ(Invoke(PushClassValue(Classes.queue, nullptr), "average"), nullptr);
  EXPECT_NE(ErrorText.find("\"queue:average\" used on an empty queue!"), std::string::npos) << ErrorText;
}

TEST_F(Methods, QueueTextForm) {
  EXPECT_EQ(Text(Invoke(PushClassValue(Classes.queue, nullptr), "_form")), "[]");
  Value* mixed = StringQueue({"a"});
  AppendItem(Items(mixed), CreateIValue(1));
  EXPECT_EQ(Text(Invoke(mixed, "_form")), "[a, 1]");

  Value* many = PushClassValue(Classes.queue, nullptr);
  for (int i = 0; i < 20; ++i) AppendItem(Items(many), CreateIValue(i));
  std::string text = Text(Invoke(many, "_form"));
  EXPECT_EQ(text.substr(0, 4), "[0, ");
  EXPECT_EQ(text.back(), ']');
  std::size_t lines = 0;
  // Goes from one line break to the next, stepping over its two characters. Each break must follow
  // a comma and be followed by one blank, which lines the numbers up behind the opening bracket.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++lines;
    EXPECT_EQ(text[at + 2], ' ');
    EXPECT_EQ(text[at - 1], ',');
  }
  EXPECT_GE(lines, 1u);
  // The first line ends with the comma after 10, at 34 characters, and 11 starts the next line.
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,") << text;

  // An item whose text has several lines is indented by one blank.
  Value* holder = PushClassValue(Classes.queue, nullptr);
  // The record is made with a Create function because the queue takes it over. With its one member
  // it prints over three lines, which is what the case needs.
  Value* record = CreateClassValue(Classes.object, nullptr);
  CreateVariable("n", CreateIValue(5), static_cast<Object*>(record->data));
  AppendItem(Items(holder), record);
  AppendItem(Items(holder), CreateSValue("x"));
  // The member has two blanks from the object's own text and one from the queue, and the closing
  // brace has just the one. After an item of several lines the next item starts on a new line.
  EXPECT_EQ(Text(Invoke(holder, "_form")), "[{\r\n   n.int = 5\r\n },\r\n x]");

  // A queue that holds itself: an error, not a stack overflow.
  Value* loop = StringQueue({"a"});
  // The reference shares the queue's own list, so printing its second item leads back to the
  // start. Having no ownership, it does not stop the queue from being released.
  Invoke(loop, "appendRef", {loop});
  EXPECT_EQ(Invoke(loop, "_form"), nullptr);
  EXPECT_EQ(ErrorPending, 1);
}

TEST_F(Methods, ObjectTextForm) {
  Value* record = PushClassValue(Classes.object, nullptr);
  EXPECT_EQ(Text(Invoke(record, "_form")), "{}");
  CreateVariable("a", CreateIValue(1), static_cast<Object*>(record->data));
  // A member is printed with its name, its class and its value, on a line indented by two blanks.
  EXPECT_EQ(Text(Invoke(record, "_form")), "{\r\n  a.int = 1\r\n}");
}

TEST_F(Methods, DefinitionsConvertTheirArgument) {
  // Defining a string from a bool works and gives "True", whereas assigning a bool to an existing
  // string raises, as StringAssignment shows.
  Value* text = PushClassValue(Classes.string, PushBValue(1));
  EXPECT_EQ(Text(text), "True");
  Value* flag = PushClassValue(Classes.boolean, I(3));
  EXPECT_EQ(BoolOf(flag), 1);
  // An untyped initial value gives a null pointer and no error.
  Value* p = PushClassValue(Classes.pointer, PushClassValue(Classes.variant, nullptr));
  EXPECT_EQ(p->data, nullptr);
  EXPECT_EQ(Text(Invoke(S("a\r\nb"), "indent", {S("3")})), "a\r\n   b");
  EXPECT_EQ(Text(Invoke(S("n1"), "replace", {I(1), PushBValue(0)})), "nFalse");
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
}
