// Data of the non-numeric builtin classes: made, copied, assigned and freed
// without leaks (the suite runs under LeakSanitizer).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"
#include "platform/heap.h"

using namespace zelmar;

namespace {

// The tests build values of the non-numeric builtin classes, send them through DuplicateValue,
// SetValue and FreeValue, and compare class, data address, scope and owner before and after. What
// a Create function returns belongs to the test or to the queue it is put in, and ends with
// FreeValue. What a Push function returns is a temporary, which TearDown releases, so it serves as
// a source and is not freed by hand. Failures show in ErrorPending and ErrorText, shared by the
// whole process, and TearDown takes them away so that the next test starts without them.
class ClassData : public ::testing::Test {
 protected:
  void TearDown() override {
    ReleaseTemporaries();
    TakeErrorText();
  }
};

List* Items(const Value* queue) { return static_cast<List*>(queue->data); }
// The result of ItemAt is used unchecked, so the index must exist; tests assert the count first
// where it is in doubt.
Value* ItemValue(const Value* queue, int32_t i) { return static_cast<Value*>(ItemAt(Items(queue), i)->data); }
std::string Text(const Value* v) { return TextOf(v); }

// Appending with nullptr makes the list supply the record itself, so the token is filled in place
// and belongs to the list from the start.
Token* AddToken(List* list, TokenKind kind, int32_t code = 0) {
  auto* token = static_cast<Token*>(AppendItem(list, nullptr)->data);
  token->kind = kind;
  token->code = code;
  return token;
}

// Marks the value in place and gives the same pointer back, so that it can wrap a Create or Push
// call inside an expression.
Value* Literal(Value* v) {
  v->scope |= ScopeLiteral;
  return v;
}

// x = "text" (2) ; ListEnd, with a nested bracket, as a block holds it.
List* SampleTokens() {
  // The top level holds five tokens: name, operator, literal, bracket and ListEnd. The tokens
  // inside the bracket sit in a list of their own with its own ListEnd and do not count here, so
  // the tests expect 5 and find the string literal at index 2.
  List* list = NewTokenList();
  AddToken(list, TokenKind::Name)->name = InternName("x");
  AddToken(list, TokenKind::Operator, 0);
  AddToken(list, TokenKind::Literal)->literal = Literal(CreateSValue("text"));
  Token* bracket = AddToken(list, TokenKind::Bracket);
  // A bracket token needs a payload record besides the token, and the payload holds the nested
  // list. A copy of the block therefore has three levels to go through: token, payload, inner
  // tokens.
  bracket->bracket = NewRecord<BracketPayload>();
  bracket->bracket->bracket = BracketIndex::Paren;
  bracket->bracket->list = NewTokenList();
  AddToken(bracket->bracket->list, TokenKind::Literal)->literal = Literal(CreateIValue(2));
  AddToken(bracket->bracket->list, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::ListEnd));
  AddToken(list, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::ListEnd));
  return list;
}

Token* TokenAt(const Value* block, int32_t i) {
  return static_cast<Token*>(ItemAt(static_cast<List*>(block->data), i)->data);
}

// The queue takes the records themselves, without copying, so pass values from Create functions
// and afterwards free just the queue.
Value* QueueOf(std::initializer_list<Value*> items) {
  Value* queue = CreateClassValue(Classes.queue, nullptr);
  for (Value* item : items) AppendItem(Items(queue), item);
  return queue;
}

// The scope 0 lets the temporary own the sample list. SetValue copies the tokens into the new
// block, which can then be freed apart from the temporary.
Value* BlockValue() {
  Value* block = CreateClassValue(Classes.block, nullptr);
  SetValue(block, PushBlockValue(SampleTokens(), 0));
  return block;
}

}  // namespace

// Each class: a value, its duplicate and an assigned fresh value are equal and
// separate, and all three free cleanly.
TEST_F(ClassData, CopyAssignAndFreeEachClass) {
  struct Case {
    const char* name;
    std::function<Value*()> make;
    // Runs twice per case, once on the duplicate and once on the assigned value, so it may check
    // just what holds for both ways of copying.
    std::function<void(const Value* original, const Value* copy)> check;
  };
  const Case cases[] = {
      {"bool", [] { return CreateBValue(1); },
       [](const Value* a, const Value* b) {
         EXPECT_EQ(BoolOf(b), BoolOf(a));
         EXPECT_NE(b->data, a->data);
       }},
      {"string", [] { return CreateSValue("some text"); },
       [](const Value* a, const Value* b) {
         EXPECT_EQ(Text(b), Text(a));
         // The line above found the texts equal, so this compares the two addresses: the copy must
         // have a buffer of its own.
         EXPECT_NE(TextOf(b), TextOf(a));
       }},
      {"queue",
       [] {
         return QueueOf({CreateIValue(1), CreateSValue("two")});
       },
       [](const Value* a, const Value* b) {
         // An ASSERT leaves the lambda, not the test. It keeps the lines below from reading an
         // item that is not there, while the loop over the cases goes on.
         ASSERT_EQ(Items(b)->count, 2);
         EXPECT_NE(ItemValue(b, 1), ItemValue(a, 1));
         EXPECT_EQ(Text(ItemValue(b, 1)), "two");
         EXPECT_EQ(IntOf(ItemValue(b, 0)), 1);
       }},
      {"block", BlockValue,
       [](const Value* a, const Value* b) {
         ASSERT_EQ(static_cast<List*>(b->data)->count, 5);
         EXPECT_NE(b->data, a->data);
         // Different list addresses alone would not show a deep copy, so the literal inside the
         // third token is compared as well.
         EXPECT_NE(TokenAt(b, 2)->literal, TokenAt(a, 2)->literal);
         EXPECT_EQ(Text(TokenAt(b, 2)->literal), "text");
       }},
      {"pointer", [] { return CreatePValue(Root.std); },
       [](const Value* a, const Value* b) {
         // Here equal addresses are right: a pointer's data is the object it points at, and
         // copying the pointer must not copy that object.
         EXPECT_EQ(b->data, a->data);
         EXPECT_EQ(b->scope, static_cast<uint32_t>(ScopeBuiltin | ScopeObject));
       }},
      {"variant", [] { return CreateClassValue(Classes.variant, nullptr); },
       [](const Value*, const Value* b) {
         EXPECT_EQ(b->cls, Classes.variant);
         EXPECT_EQ(b->data, nullptr);
       }},
      {"reference", [] { return CreateClassValue(Classes.reference, nullptr); },
       [](const Value*, const Value* b) { EXPECT_EQ(b->data, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value* original = c.make();
    Value* copy = DuplicateValue(original);
    ASSERT_NE(copy, nullptr) << ErrorText;
    c.check(original, copy);
    // The target starts as a fresh value of the same class, so this goes through the assignment of
    // that class, while a variant target would first have to take a class.
    Value* assigned = CreateClassValue(original->cls, nullptr);
    SetValue(assigned, original);
    EXPECT_EQ(ErrorPending, 0) << ErrorText;
    c.check(original, assigned);
    // The original goes first. If a copy still shared its data, the frees that follow would touch
    // memory already given back, which the sanitizer reports.
    FreeValue(original);
    FreeValue(copy);
    FreeValue(assigned);
  }
}

TEST_F(ClassData, QueueOfSeveralClassesCopiesDeeply) {
  // Becomes item 3 of the queue below and is freed with it; the pointer is kept just to compare
  // the nested lists.
  Value* inner = QueueOf({CreateSValue("in")});
  Value* queue =
      QueueOf({CreateIValue(7), CreateSValue("s"), CreateBValue(1), inner, CreatePValue(Root.main), BlockValue()});
  Value* copy = DuplicateValue(queue);
  ASSERT_NE(copy, nullptr) << ErrorText;
  ASSERT_EQ(Items(copy)->count, 6);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ItemValue(copy, i)->cls, ItemValue(queue, i)->cls) << i;
    EXPECT_NE(ItemValue(copy, i), ItemValue(queue, i)) << i;
    // An item in a queue is not the value of a variable, so the copy must not carry an owner.
    EXPECT_EQ(ItemValue(copy, i)->owner, nullptr) << i;
  }
  Value* innerCopy = ItemValue(copy, 3);
  // The nested queue must have been copied with its own list, otherwise freeing both outer queues
  // would free the inner items twice.
  EXPECT_NE(Items(innerCopy), Items(inner));
  EXPECT_EQ(Text(ItemValue(innerCopy, 0)), "in");

  // Same count: item by item, each item keeps its record.
  Value* kept = ItemValue(copy, 1);
  // The source is changed before the assignment, so that the checks can tell new content in the
  // old record from content that was never written.
  SetValue(ItemValue(queue, 1), PushSValue("changed"));
  SetValue(copy, queue);
  EXPECT_EQ(ItemValue(copy, 1), kept);
  EXPECT_EQ(Text(kept), "changed");
  FreeValue(copy);
  FreeValue(queue);
}

// What assignment does to a queue depends on the source: a queue of another length replaces the
// items, any other value tried here is spread over them, and an empty queue removes them.
TEST_F(ClassData, QueueAssignmentByCount) {
  Value* target = QueueOf({CreateSValue("a"), CreateSValue("b"), CreateSValue("c")});
  // Another count: cleared, then copies.
  Value* two = QueueOf({CreateSValue("x"), CreateIValue(4)});
  SetValue(target, two);
  ASSERT_EQ(Items(target)->count, 2);
  EXPECT_EQ(Text(ItemValue(target, 0)), "x");
  // The items are copies, so both queues can be freed on their own at the end.
  EXPECT_NE(ItemValue(target, 0), ItemValue(two, 0));
  // A value that is no queue goes to every item.
  Value* strings = QueueOf({CreateSValue("p"), CreateSValue("q")});
  SetValue(strings, PushSValue("z"));
  EXPECT_EQ(Text(ItemValue(strings, 0)), "z");
  EXPECT_EQ(Text(ItemValue(strings, 1)), "z");
  // An empty queue clears.
  Value* empty = CreateClassValue(Classes.queue, nullptr);
  SetValue(target, empty);
  EXPECT_EQ(Items(target)->count, 0);
  FreeValue(target);
  FreeValue(two);
  FreeValue(strings);
  FreeValue(empty);
}

// A queue assigned one of its own items: the item must stay whole until it is copied.
TEST_F(ClassData, QueueAssignedItsOwnItem) {
  // The holder has one item and that item has three, so the counts differ and the assignment has
  // to clear the holder. Clearing would free the very queue being copied from, unless it is kept
  // until its three strings have been copied.
  Value* holder = QueueOf({QueueOf({CreateSValue("1"), CreateSValue("2"), CreateSValue("3")})});
  SetValue(holder, ItemValue(holder, 0));
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
  ASSERT_EQ(Items(holder)->count, 3);
  EXPECT_EQ(Text(ItemValue(holder, 2)), "3");
  FreeValue(holder);
}

// An untyped variant takes class and copied data from its first assignment. From then on it is an
// ordinary value of that class, and a later assignment no longer changes the class.
TEST_F(ClassData, VariantTakesTheClassOfWhatItIsGiven) {
  Value* v = CreateClassValue(Classes.variant, nullptr);
  EXPECT_EQ(v->scope, static_cast<uint32_t>(ScopeBuiltin));
  Value* five = PushIValue(5);
  SetValue(v, five);
  ASSERT_EQ(v->cls, Classes.integer);
  EXPECT_EQ(IntOf(v), 5);
  EXPECT_NE(v->data, five->data);
  // The source's temporary state must not come along: the scope is the same as before the
  // assignment.
  EXPECT_EQ(v->scope, static_cast<uint32_t>(ScopeBuiltin));
  // Now an integer: a string goes to integer's own assignment.
  SetValue(v, PushSValue("12"));
  EXPECT_EQ(v->cls, Classes.integer);
  // Whether integer accepts the text is left open here. Any error it raised is dropped, because
  // the cases below expect ErrorPending to be 0.
  TakeErrorText();
  FreeValue(v);

  struct Case {
    const char* name;
    std::function<Value*()> source;
    // The class that the target must have after the assignment.
    Object* cls;
  };
  const Case cases[] = {
      {"literal string", [] { return Literal(PushSValue("lit")); }, Classes.string},
      {"bool", [] { return PushBValue(1); }, Classes.boolean},
      {"quad", [] { return PushQValue(int64_t{1} << 40); }, Classes.quad},
      {"double", [] { return PushDValue(2.5); }, Classes.doubleClass},
      {"queue", [] { return PushQueueValue(ListOf2(CreateSValue("a"), CreateIValue(1)), 0); }, Classes.queue},
      {"block", [] { return PushBlockValue(SampleTokens(), 0); }, Classes.block},
      {"pointer", [] { return PushPValue(Root.std); }, Classes.pointer},
      {"variant", [] { return PushVariantValue(); }, Classes.variant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value* target = CreateClassValue(Classes.variant, nullptr);
    Value* source = c.source();
    SetValue(target, source);
    EXPECT_EQ(ErrorPending, 0) << ErrorText;
    EXPECT_EQ(target->cls, c.cls);
    // The first case assigns a value marked ScopeLiteral. The mark describes the source record, so
    // the target, which owns its copy, must have neither flag.
    EXPECT_EQ(target->scope & (ScopeReference | ScopeLiteral), 0u);
    // A pointer shares the address of the object it names, the other classes get data of their
    // own, and for an untyped source no address is compared.
    if (c.cls == Classes.pointer) {
      EXPECT_EQ(target->data, Root.std);
    } else if (c.cls != Classes.variant) {
      EXPECT_NE(target->data, source->data);
    }
    FreeValue(target);
  }
}

TEST_F(ClassData, VariantGivenAnObjectValueRaisesAndLeaksNothing) {
  Value* target = CreateClassValue(Classes.variant, nullptr);
  Value* object = PushClassValue(Classes.object, nullptr);
  // The member gives the object's group content, so that a half-made copy left behind would show
  // as a leak.
  CreateVariable("member", CreateIValue(1), static_cast<Object*>(object->data));
  SetValue(target, object);
  // The object class has no _set to copy with, so the variant cannot take the value. The target
  // must still be freeable afterwards, and the object goes with the temporaries.
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_NE(ErrorText.find("The class don't contains a method: \"obj\\_set\""), std::string::npos) << ErrorText;
  FreeValue(target);
}

TEST_F(ClassData, VariantVariables) {
  // The variable's value takes the class of the initial value, like a variant on its first
  // assignment, and the variable becomes its owner. FreeObject below frees both together.
  Object* variable = CreateVariantVariable("vv", PushIValue(3), Root.main);
  Value* value = variable->variable()->value;
  EXPECT_EQ(value->cls, Classes.integer);
  EXPECT_EQ(IntOf(value), 3);
  EXPECT_EQ(value->owner, variable);
  FreeObject(variable);

  // A V-variable's value has nothing to point at: it is filled itself.
  Object* vv = CreateVVariable("v", Root.main);
  SetValue(vv->variable()->value, PushSValue("own"));
  Value* filled = vv->variable()->value;
  EXPECT_EQ(filled->cls, Classes.string);
  EXPECT_EQ(Text(filled), "own");
  // Without the reference flag the value owns its text, so freeing the variable frees the text
  // too.
  EXPECT_EQ(filled->scope & ScopeReference, 0u);
  FreeObject(vv);
}

// Assigning to an empty reference binds it: it takes the class and the data address of the source
// and sets ScopeReference, which marks the data as not its own.
TEST_F(ClassData, ReferenceSharesTheValueData) {
  Value* number = CreateIValue(1);
  Value* ref = CreateClassValue(Classes.reference, nullptr);
  SetValue(ref, number);
  EXPECT_EQ(ref->cls, Classes.integer);
  EXPECT_EQ(ref->data, number->data);
  EXPECT_NE(ref->scope & ScopeReference, 0u);
  // Written through the original and read through the reference, 9 shows that both use one piece
  // of data. The reference is then freed first, and the number must survive that.
  IntOf(number) = 9;
  EXPECT_EQ(IntOf(ref), 9);
  FreeValue(ref);
  EXPECT_EQ(IntOf(number), 9);
  FreeValue(number);
}

TEST_F(ClassData, ReferenceToAVariantFillsTheVariant) {
  Value* variant = CreateClassValue(Classes.variant, nullptr);
  Value* ref = CreateClassValue(Classes.reference, nullptr);
  SetValue(ref, variant);
  EXPECT_EQ(ref->cls, Classes.variant);
  // An empty variant has no data to share, so the reference holds the address of the variant's
  // record instead. That is how a later assignment can still give the variant its class.
  EXPECT_EQ(ref->data, variant);
  SetValue(ref, PushSValue("x"));
  ASSERT_EQ(variant->cls, Classes.string);
  EXPECT_EQ(Text(variant), "x");
  // The variant is a string now: assigning through the reference goes to string.
  SetValue(ref, PushSValue("y"));
  EXPECT_EQ(Text(variant), "y");
  // The reference keeps the class variant even though its target is a string now, since its data
  // is still the record and not the text.
  EXPECT_EQ(ref->cls, Classes.variant);
  FreeValue(ref);
  FreeValue(variant);
}

// The value owns a whole tree of objects that hangs under no parent, so FreeValue alone must take
// down the members, the nested group and the alias.
TEST_F(ClassData, ObjectValueOwnsItsGroup) {
  Value* object = CreateClassValue(Classes.object, nullptr);
  auto* group = static_cast<Object*>(object->data);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isGroup());
  EXPECT_EQ(group->nameText(), "");
  EXPECT_EQ(group->parent, nullptr);
  EXPECT_EQ(object->scope, static_cast<uint32_t>(ScopeBuiltin | ScopeObject));
  CreateVariable("a", CreateIValue(1), group);
  Object* nested = CreateGroup("g", group);
  CreateVariable("s", CreateSValue("t"), nested);
  // The alias gives the tree a second way to the nested group, which must nevertheless be freed
  // once.
  CreateAlias("b", nested, group);

  // object has no _set: no copy can be made.
  EXPECT_EQ(DuplicateValue(object), nullptr);
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_NE(ErrorText.find("The class don't contains a method: \"obj\\_set\""), std::string::npos) << ErrorText;
  FreeValue(object);
}

// The second argument of CreateClassValue is an initial value that the class converts: -42 becomes
// the text "-42", "TRUE" becomes 1, a string becomes the single item of a queue, and for an object
// it becomes the name.
TEST_F(ClassData, InitialValuesThroughDef) {
  Value* text = CreateClassValue(Classes.string, PushIValue(-42));
  EXPECT_EQ(Text(text), "-42");
  Value* flag = CreateClassValue(Classes.boolean, PushSValue("TRUE"));
  EXPECT_EQ(BoolOf(flag), 1);
  Value* queue = CreateClassValue(Classes.queue, PushSValue("only"));
  ASSERT_EQ(Items(queue)->count, 1);
  EXPECT_EQ(Text(ItemValue(queue, 0)), "only");
  Value* pointer = CreateClassValue(Classes.pointer, PushPValue(Root.pre));
  EXPECT_EQ(pointer->data, Root.pre);
  Value* object = CreateClassValue(Classes.object, PushSValue("named"));
  EXPECT_EQ(static_cast<Object*>(object->data)->nameText(), "named");
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
  for (Value* v : {text, flag, queue, pointer, object}) FreeValue(v);
}

// A record that shares another value's data frees none of it.
TEST_F(ClassData, ReferenceRecordsFreeNothing) {
  Value* values[] = {CreateSValue("kept"), QueueOf({CreateSValue("item")}), BlockValue(),
                     CreateClassValue(Classes.object, nullptr), CreateBValue(1)};
  // Makes a record that shares the data and frees it at once. The checks below then read through
  // the originals, which would fail or be reported if the data had gone too.
  for (Value* v : values) FreeValue(CreateReferenceValue(v));
  EXPECT_EQ(Text(values[0]), "kept");
  EXPECT_EQ(Text(ItemValue(values[1], 0)), "item");
  EXPECT_EQ(static_cast<List*>(values[2]->data)->count, 5);
  EXPECT_TRUE(static_cast<Object*>(values[3]->data)->isGroup());
  for (Value* v : values) FreeValue(v);
}

// _del called by name leaves a record without data; the later release and
// the methods that read the record cope with it.
TEST_F(ClassData, DeletedByNameIsNotFreedTwice) {
  Value* values[] = {CreateSValue("x"), CreateBValue(1), QueueOf({CreateIValue(1)}), BlockValue(),
                     CreateClassValue(Classes.object, nullptr)};
  for (Value* v : values) {
    // The record itself stays, and its data must become null: that is how the FreeValue at the end
    // knows there is nothing left to free.
    CallByName(v->cls, "_del", NewArgumentsRequest(), v, false, true);
    EXPECT_EQ(v->data, nullptr);
  }
  Value* length = CallByName(Classes.string, "length", NewArgumentsRequest(), values[0], true, true);
  ASSERT_NE(length, nullptr);
  // A string without data counts as empty rather than raising.
  EXPECT_EQ(IntOf(length), 0);
  // An object without its group has no name to give, so this raises, with the same message as a
  // null pointer.
  EXPECT_EQ(CallByName(Classes.object, "name", NewArgumentsRequest(), values[4], true, true), nullptr);
  EXPECT_NE(ErrorText.find("A null pointer can not use \"name()\"!"), std::string::npos) << ErrorText;
  TakeErrorText();
  for (Value* v : values) FreeValue(v);
}
