// Evaluator details that script tables cannot show alone.
#include <gtest/gtest.h>

#include <string>

#include "api/execute.h"
#include "core/call_depth.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/fast_paths.h"
#include "core/object.h"
#include "core/plan.h"
#include "core/special.h"
#include "core/token.h"
#include "core/value.h"
#include "eval/evaluator.h"
#include "eval/operators.h"

using namespace zelmar;

namespace {

int32_t RunI(const char* text) {
  BreakCount = 0;
  Value* value = ExecuteCommands(text, nullptr, false);
  EXPECT_FALSE(ErrorPending) << text << ": " << ErrorText;
  int32_t result = value ? ValueI(value) : 0;
  TakeErrorText();
  return result;
}

// A builtin class's method replaced by a scripted one for the length of a
// scope (`path` names it, `definition` makes the new one), then put back as
// start-up made it.
class ScriptedMethod {
 public:
  ScriptedMethod(Object* cls, int slot, std::string path, const std::string& definition)
      : cls_(cls), slot_(slot), path_(std::move(path)), own_(cls->group()->slots[slot]->function()->entry) {
    RunI(("delete " + path_).c_str());
    RunI(definition.c_str());
  }
  ~ScriptedMethod() {
    RunI(("delete " + path_).c_str());
    CreateFunction(SpecialName(slot_), own_, cls_);
    RememberNumberMethods();
    RememberIntegerMethods();
  }
  ScriptedMethod(const ScriptedMethod&) = delete;
  ScriptedMethod& operator=(const ScriptedMethod&) = delete;

 private:
  Object* cls_;
  int slot_;
  std::string path_;
  NativeRoutine own_;
};

}  // namespace

// Integers are combined without calling the integer methods while those are
// the class's own; a method a script puts in their place is called instead.
TEST(Evaluator, ReplacedIntegerMethodsAreCalled) {
  EXPECT_EQ(RunI("1 + 2"), 3);
  {
    ScriptedMethod add(Classes.integer, SlotAdd, "std\\integer\\_add", "std\\integer\\_add(b) { return 100 }");
    ScriptedMethod less(Classes.integer, SlotLe, "std\\integer\\_le", "std\\integer\\_le(b) { return 1 }");
    EXPECT_EQ(RunI("1 + 2"), 100);
    EXPECT_EQ(RunI("5 < 2"), 1);
    EXPECT_EQ(RunI("5 <= 2"), 1);
    // Arguments and returned values too.
    EXPECT_EQ(RunI("id(v) { return v }\r\nid(1 + 2)"), 100);
    EXPECT_EQ(RunI("one = 1\r\nsum() { return one + one }\r\nsum()"), 100);
    // Conditions too, of literals and of variables.
    EXPECT_EQ(RunI("if (5 < 2) { 7 } else { 8 }"), 7);
    EXPECT_EQ(RunI("a = 5\r\nb = 2\r\nif (a < b) { 7 } else { 8 }"), 7);
    EXPECT_EQ(RunI("n = 0\r\nwhile (n < 0) { n += 1; if (n == 3) { break } }\r\nn"), 3);
  }
  EXPECT_EQ(RunI("1 + 2"), 3);
  EXPECT_EQ(RunI("5 < 2"), 0);
  EXPECT_EQ(RunI("if (a < b) { 7 } else { 8 }"), 8);
  EXPECT_EQ(RunI("id(1 + 2)"), 3);
  RunI("delete a, b, n, id, one, sum");
  ReleaseTemporaries();
}

// A queue's item is read by one integer index without calling _args while
// that is the class's own; a method a script puts in its place is called.
TEST(Evaluator, ReplacedQueueIndexIsCalled) {
  EXPECT_EQ(RunI("q = [5, 6, 7]\r\ni = 2\r\nq[i]"), 7);
  {
    ScriptedMethod args(Classes.queue, SlotArgs, "std\\queue\\_args", "std\\queue\\_args(n) { return 100 }");
    EXPECT_EQ(RunI("q[i]"), 100);
    EXPECT_EQ(RunI("q[0]"), 100);
  }
  EXPECT_EQ(RunI("q[i]"), 7);
  RunI("delete q, i");
  ReleaseTemporaries();
}

// Two doubles are combined, compared, assigned and rooted without calling
// the double methods while those are the class's own; a method a script
// puts in their place is called instead.
TEST(Evaluator, ReplacedDoubleMethodsAreCalled) {
  EXPECT_EQ(RunI("(1.5.d + 2.0.d) == 3.5.d"), 1);
  {
    ScriptedMethod add(Classes.doubleClass, SlotAdd, "std\\double\\_add", "std\\double\\_add(b) { return 100 }");
    ScriptedMethod sub(Classes.doubleClass, SlotSubIn, "std\\double\\_sub!", "std\\double\\_sub!(b) { return 101 }");
    ScriptedMethod less(Classes.doubleClass, SlotLe, "std\\double\\_le", "std\\double\\_le(b) { return 1 }");
    ScriptedMethod set(Classes.doubleClass, SlotSet, "std\\double\\_set", "std\\double\\_set(b) { return 102 }");
    ScriptedMethod pow(Classes.doubleClass, SlotPow, "std\\double\\_pow", "std\\double\\_pow(b) { return 103 }");
    EXPECT_EQ(RunI("1.5.d + 2.0.d"), 100);
    EXPECT_EQ(RunI("x = 1.0.d\r\nx -= 2.0.d"), 101);
    EXPECT_EQ(RunI("5.0.d < 2.0.d"), 1);
    EXPECT_EQ(RunI("y = 1.0.d\r\ny = 2.0.d"), 102);
    EXPECT_EQ(RunI("// 4.0.d"), 103);
  }
  EXPECT_EQ(RunI("(1.5.d + 2.0.d) == 3.5.d"), 1);
  EXPECT_EQ(RunI("5.0.d < 2.0.d"), 0);
  RunI("delete x, y");
  ReleaseTemporaries();
}

// A statement that changes an integer variable by an integer gives its right
// operand, like the assigning methods; a replaced method is called instead.
// Plans in a token list and its nested lists, by kind.
static void CountPlans(List* tokens, int& statements, int& conditions) {
  for (Item* i = tokens->first; i; i = i->next) {
    auto* t = static_cast<Token*>(i->data);
    if (Plan* plan = PlanOf(t); plan && plan != &kNoPlan)
      ++(plan->kind == PlanKind::Statement ? statements : conditions);
    if (t->kind == TokenKind::Bracket && t->bracket->list) CountPlans(t->bracket->list, statements, conditions);
  }
}

// A loop of numbers runs by plans, which follow a method replaced after
// they were made and give way when an operand changes class.
TEST(Evaluator, PlansRunLoopsOfNumbersAsTheMethodsWould) {
  const char* loop = "f(x) { s = 0.0.d; i = 0; while (i < 4 and s < 100.0.d) { s = s + x * 2.0.d; i += 1 }; return s }";
  RunI(loop);
  EXPECT_EQ(RunI("f(1.5.d) == 12.0.d"), 1);
  int statements = 0, conditions = 0;
  Object* f = FindObject(Root.main, "f");
  ASSERT_NE(f, nullptr);
  CountPlans(f->function()->body, statements, conditions);
  // s = 0.0.d, i = 0 and s = s + x * 2.0.d (i += 1 is the last); none
  // where the fast paths are off.
  EXPECT_EQ(statements, kFastPaths ? 3 : 0);
  EXPECT_EQ(conditions, kFastPaths ? 1 : 0);
  {
    ScriptedMethod add(Classes.doubleClass, SlotAdd, "std\\double\\_add", "std\\double\\_add(b) { return 100.0.d }");
    EXPECT_EQ(RunI("f(1.5.d) == 100.0.d"), 1);
  }
  EXPECT_EQ(RunI("f(1.5.d) == 12.0.d"), 1);
  EXPECT_EQ(RunI("f(2) == 16.0.d"), 1);  // an integer times a double: the full way
  RunI("delete f");
}

// The variables of a call's plain parameters, kept from call to call, are
// made as new ones would be: a scripted _new of the variant class runs for
// each, as often as for a function's first call.
TEST(Evaluator, KeptParametersAreMadeAsNewOnesWouldBe) {
  RunI("g(x, y) { return x + y }\r\nnews = 0");
  EXPECT_EQ(RunI("g(5, 6)"), 11);
  {
    ScriptedMethod made(Classes.variant, SlotNew, "std\\variant\\_new", "std\\variant\\_new() { main\\news += 1 }");
    RunI("main\\news = 0");
    EXPECT_EQ(RunI("g(7, 8)"), 15);
    int32_t kept = RunI("main\\news");
    RunI("k(x, y) { return x - y }\r\nmain\\news = 0");
    EXPECT_EQ(RunI("k(8, 7)"), 1);
    EXPECT_EQ(kept, RunI("main\\news"));
    EXPECT_GE(kept, 2);
  }
  EXPECT_EQ(RunI("g(1, 2)"), 3);
  RunI("delete g, k, news");
  ReleaseTemporaries();
}

TEST(Evaluator, IntegerStatementsFollowTheClass) {
  EXPECT_EQ(RunI("f() { x = 5; x += 2 }\r\nf()"), 2);
  EXPECT_EQ(RunI("i = 0\r\ns = 0\r\nwhile (i < 10) { i += 1; s += i }\r\ns"), 55);
  EXPECT_EQ(RunI("m = 7\r\nrepeat (3) { m *= 2; m -= 1 }\r\nm"), 49);
  {
    ScriptedMethod addIn(Classes.integer, SlotAddIn, "std\\integer\\_add!", "std\\integer\\_add!(b) { calls += 1 }");
    RunI("calls = 0.q\r\nk = 1\r\nrepeat (4) { k += 1 }");
    EXPECT_EQ(RunI("calls == 4"), 1);
    EXPECT_EQ(RunI("k"), 1);  // the scripted _add! changed nothing
  }
  EXPECT_EQ(RunI("k += 5\r\nk"), 6);
  RunI("delete f, i, s, m, calls, k");
  ReleaseTemporaries();
}

// A quad changed by an integer or a quad in place is computed in 64 bits, as
// its class does it; a replaced method is called instead.
TEST(Evaluator, QuadAdditionsFollowTheClass) {
  EXPECT_EQ(RunI("t = 0.q\r\nt += 2147483647\r\nt += 2147483647\r\nt == 4294967294.q"), 1);
  EXPECT_EQ(RunI("t -= 4294967295.q\r\nt *= 3\r\nt == -3"), 1);
  {
    ScriptedMethod addIn(Classes.quad, SlotAddIn, "std\\quad\\_add!", "std\\quad\\_add!(b) { calls += 1 }");
    RunI("calls = 0\r\nrepeat (3) { t += 1 }");
    EXPECT_EQ(RunI("calls"), 3);
    EXPECT_EQ(RunI("t == -3"), 1);  // the scripted _add! changed nothing
  }
  EXPECT_EQ(RunI("t += 10\r\nt == 7"), 1);
  // The plan of a statement of quads takes a scripted _add too.
  const char* sums = "f() { s = 0.q; i = 0; while (i < 4) { s = s + i; i += 1 }; return s }";
  RunI(sums);
  EXPECT_EQ(RunI("f() == 6"), 1);
  {
    ScriptedMethod add(Classes.quad, SlotAdd, "std\\quad\\_add", "std\\quad\\_add(b) { return 100.q }");
    EXPECT_EQ(RunI("f() == 100"), 1);
  }
  EXPECT_EQ(RunI("f() == 6"), 1);
  RunI("delete t, calls, f");
  ReleaseTemporaries();
}

TEST(Evaluator, IntegerArithmeticWrapsLikeTheClass) {
  EXPECT_EQ(RunI("2147483647 + 1"), INT32_MIN);
  EXPECT_EQ(RunI("x.int = 2147483647\r\nx += 1\r\nx"), INT32_MIN);
  EXPECT_EQ(RunI("65536 * 65536"), 0);
  ExecuteCommands("delete x", nullptr, false);
  ReleaseTemporaries();
}

// Numbers are assigned and released without calling their class while the
// class keeps its own _set and _del; a replaced one is called.
TEST(Evaluator, ReplacedNumberAssignmentIsCalled) {
  RunI("x.int = 1\r\nassigned = \"no\"");
  {
    // No integer literal in the body: copying one would call the new _set.
    ScriptedMethod set(Classes.integer, SlotSet, "std\\integer\\_set", "std\\integer\\_set(v) { assigned = \"yes\" }");
    RunI("x = 5");
    EXPECT_EQ(RunI("assigned == \"yes\""), 1);
    EXPECT_EQ(RunI("x"), 1);  // the scripted _set stored nothing
    RunI("delete x, assigned");
  }
  EXPECT_EQ(RunI("y.int = 1\r\ny = 7\r\ny"), 7);
  RunI("delete y");
  ReleaseTemporaries();
}

namespace {
int32_t ChainLength() {
  int32_t n = 0;
  for (Value* v = Current->temporaries; v; v = v->nextTemporary) n++;
  return n;
}
}  // namespace

// However a run ends (a result, an error deep inside, the guard stopping
// it in any of the forms it counts), the count of calls open is back where
// it started, and the next run may go as deep as the first.
TEST(Evaluator, EveryEndOfARunGivesBackItsCallsToTheGuard) {
  const char* kRuns[] = {
      "f(n) { if (n > 0) { f(n - 1) } }\r\nf(100)",
      "f(n) { if (n > 0) { f(n - 1) } else { nope() } }\r\nf(100)",
      "f() { f() }\r\nf()",
      "b = { b:call }\r\nb:call",
      "f() { execute(\"f()\") }\r\nf()",
      "f() { execute(\"##(f())\") }\r\nf()",
      "c { m() { this:m() } }\r\nx.c\r\nx:m()",
  };
  for (const char* run : kRuns) {
    ExecuteCommands(run, nullptr, false);
    TakeErrorText();
    EXPECT_EQ(OpenCalls, 0) << run;
    ExecuteCommands("delete f, b, c, x", nullptr, false);
    TakeErrorText();
  }
  const std::string deepest =
      "g(n) { if (n < 1) { return 0 }\r\nreturn g(n - 1) + 1 }\r\ng(" + std::to_string(kCallLimit - 1) + ")";
  EXPECT_EQ(RunI(deepest.c_str()), kCallLimit - 1);
  ExecuteCommands("delete g", nullptr, false);
}

// A call frees the temporaries of its last statement unless its result needs
// them: a recursion inside one statement leaves its result, not one
// temporary per call, on the caller's chain.
TEST(Evaluator, CallsLeaveOnlyTheirResultOnTheChain) {
  ReleaseTemporaries();
  EXPECT_EQ(RunI("deep(n) { if (n < 1) { return 0 }\r\nreturn deep(n - 1) + 1 }\r\ndeep(200)"), 200);
  EXPECT_LT(ChainLength(), 10);
  ReleaseTemporaries();
  // A result that is not a number keeps what it may share.
  RunI("pair(a) { return [a, a] }\r\nq = pair(3)");
  ReleaseTemporaries();
  EXPECT_EQ(RunI("q:sum()"), 6);
  ExecuteCommands("delete deep, pair, q", nullptr, false);
  ReleaseTemporaries();
}
