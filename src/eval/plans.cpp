// plans.cpp - decoding statements and conditions of numbers into plans, and running them.
#include "eval/plans.h"

#include <cstddef>
#include <cstring>

#include "core/call.h"
#include "core/object.h"
#include "eval/evaluator.h"
#include "eval/operators.h"
#include "eval/paths.h"
#include "frontend/vocabulary.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// A plan longer than this is not made: such statements are rare, and the
// nodes' indices stay small.
constexpr int kMaxNodes = 64;
// A plan that gave way this many runs in a row (its operands are of other
// classes, say) is dropped, so that the statement pays nothing for it again.
constexpr uint16_t kMostDeclined = 64;

Token* TokenOf(const Item* item) { return item ? static_cast<Token*>(item->data) : nullptr; }

bool IsSeparatorToken(const Token* t) { return t && t->kind == TokenKind::Separator; }

bool IsKeyword(const Token* t, int32_t keyword) { return t && t->kind == TokenKind::Keyword && t->code == keyword; }

bool Computes(int op) {
  switch (op) {
    case OpAdd:
    case OpMinus:
    case OpMul:
    case OpDiv:
    case OpEq:
    case OpLess:
    case OpGreater:
    case OpUnequal:
    case OpLessEq:
    case OpGreaterEq: return true;
    default: return false;
  }
}

bool Assigns(int op) { return op == OpAssign || op == OpAddIn || op == OpSubIn || op == OpMulIn || op == OpDivIn; }

// Reads tokens as Evaluate reads them, into nodes; any form it does not
// decode fails the whole plan. The priorities and their reading follow
// Evaluate exactly: an operator ends a right operand of priority `bound`
// when bound >= 1 and bound >= its priority, operands of equal priority
// group to the left, and the logical keywords take everything after them.
class Decoder {
 public:
  explicit Decoder(Item* at) : at_(at) {}

  bool failed() const { return failed_; }
  int count() const { return count_; }
  Item* position() const { return at_; }
  const PlanNode* nodes() const { return nodes_; }

  // A name, a name and a member after a Backslash, or a queue's item by one
  // index: a variable's place.
  int Place() {
    Token* t = Read();
    if (!t || t->kind != TokenKind::Name) return Fail();
    Token* next = Peek();
    if (next && next->kind == TokenKind::Bracket) return Indexed(t);
    if (next && next->kind == TokenKind::Control) {
      if (next->code != static_cast<int32_t>(ControlCode::Backslash)) return Fail();
      Read();
      Token* member = Read();
      if (!member || member->kind != TokenKind::Name) return Fail();
      Token* after = Peek();
      if (after && after->kind == TokenKind::Control) return Fail();
      return Add({PlanStep::Member, 0, -1, -1, t, member});
    }
    return Add({PlanStep::Variable, 0, -1, -1, t, nullptr});
  }

  // An expression as Evaluate(bound) reads it, up to what ends it.
  int Expression(int32_t bound) {
    int v = Operand(bound);
    while (!failed_) {
      Token* t = Peek();
      if (!t || IsSeparatorToken(t)) break;
      // A logical keyword ends every expression: Logical() takes it at
      // bound 0 or -1, and after a right operand it is the caller's.
      if (IsKeyword(t, KwAnd) || IsKeyword(t, KwOr)) break;
      if (t->kind != TokenKind::Operator) return Fail();  // two operands side by side
      int32_t priority = OperatorTable[t->code].priority;
      if (bound >= 1 && bound >= priority) break;
      if (!Computes(t->code)) return Fail();
      Read();
      int right = Expression(priority);
      v = Add({PlanStep::Binary, static_cast<int8_t>(t->code), static_cast<int16_t>(v), static_cast<int16_t>(right),
               nullptr, nullptr});
    }
    return v;
  }

  // What Evaluate(0) or (-1) reads: an expression, and after `and` or `or`
  // everything up to the separator.
  int Logical(int32_t bound) {
    int left = Expression(bound);
    Token* t = Peek();
    if (failed_ || !(IsKeyword(t, KwAnd) || IsKeyword(t, KwOr))) return left;
    Read();
    int right = Logical(-1);
    PlanStep step = t->code == KwAnd ? PlanStep::And : PlanStep::Or;
    return Add({step, 0, static_cast<int16_t>(left), static_cast<int16_t>(right), nullptr, nullptr});
  }

  Token* Peek() const { return TokenOf(at_); }

  // A bracket's list read as Evaluate(0) reads it, which must take all of
  // it up to its ListEnd (a Paren's inside, a condition).
  int WholeList(const List* list) {
    if (!list) return Fail();
    at_ = list->first;
    int v = Logical(0);
    if (!IsSeparator(Peek(), SeparatorCode::ListEnd) || at_->next) return Fail();
    return v;
  }

 private:
  Token* Read() {
    Token* t = TokenOf(at_);
    if (at_) at_ = at_->next;
    return t;
  }

  int Fail() {
    failed_ = true;
    return -1;
  }

  int Add(const PlanNode& node) {
    if (failed_ || count_ == kMaxNodes) return Fail();
    nodes_[count_] = node;
    return count_++;
  }

  // name[index] with one literal or name inside and nothing after but what
  // ends an operand: the form a queue's item is read in without its _args.
  int Indexed(Token* name) {
    Token* t = Read();
    List* list = t->bracket->list;
    if (t->bracket->bracket != BracketIndex::Square || !list || !list->first || !list->first->next ||
        list->first->next->next || !IsSeparator(TokenOf(list->first->next), SeparatorCode::ListEnd))
      return Fail();
    Token* index = TokenOf(list->first);
    Token* after = Peek();
    if ((index->kind != TokenKind::Literal && index->kind != TokenKind::Name) ||
        (after && (after->kind == TokenKind::Control || after->kind == TokenKind::Bracket)))
      return Fail();
    return Add({PlanStep::Item, 0, -1, -1, name, index});
  }

  // A literal, a name or a member, a nested expression in parentheses, or
  // the root of one. Evaluate(bound) ends at an operator before any operand
  // as it ends at one after it, so a root there ends a right operand too.
  int Operand(int32_t bound) {
    Token* t = Peek();
    if (!t) return Fail();
    switch (t->kind) {
      case TokenKind::Literal: Read(); return Add({PlanStep::Number, 0, -1, -1, t, nullptr});
      case TokenKind::Name: return Place();
      case TokenKind::Bracket: return Parenthesised();
      case TokenKind::Operator: {
        // An operator with no value before it takes only its right operand.
        int32_t priority = OperatorTable[OpRoot].priority;
        if (t->code != OpRoot || (bound >= 1 && bound >= priority)) return Fail();
        Read();
        int right = Expression(priority);
        return Add({PlanStep::RootOf, 0, -1, static_cast<int16_t>(right), nullptr, nullptr});
      }
      default: return Fail();
    }
  }

  // ( ... ): the first statement of the list, which must be all of it.
  int Parenthesised() {
    Token* t = Read();
    if (t->bracket->bracket != BracketIndex::Paren) return Fail();
    Item* outer = at_;
    int v = WholeList(t->bracket->list);
    at_ = outer;
    return v;
  }

  Item* at_;
  bool failed_ = false;
  int count_ = 0;
  PlanNode nodes_[kMaxNodes];
};

// A plan of the nodes of `first` and then those of `second` (when given),
// whose operands' indices move up by first's count.
Plan* NewPlan(const Decoder& first, const Decoder* second, PlanKind kind) {
  int shift = first.count(), count = shift + (second ? second->count() : 0);
  std::size_t bytes = sizeof(Plan) + sizeof(PlanNode) * static_cast<std::size_t>(count);
  auto* plan = static_cast<Plan*>(HeapAlloc(bytes));
  plan->bytes = static_cast<uint32_t>(bytes);
  plan->kind = kind;
  plan->count = static_cast<int16_t>(count);
  std::memcpy(plan->nodes, first.nodes(), sizeof(PlanNode) * static_cast<std::size_t>(shift));
  for (int i = shift; i < count; ++i) {
    PlanNode node = second->nodes()[i - shift];
    if (node.left >= 0) node.left = static_cast<int16_t>(node.left + shift);
    if (node.right >= 0) node.right = static_cast<int16_t>(node.right + shift);
    plan->nodes[i] = node;
  }
  plan->flat = true;
  for (int i = 0; i < count; ++i)
    if (plan->nodes[i].step == PlanStep::And || plan->nodes[i].step == PlanStep::Or) plan->flat = false;
  plan->first = static_cast<int16_t>(second ? shift : 0);
  return plan;
}

// Whether the statement that ends before `after` is its list's last: the
// one ExecuteBlock gives the value of. Read as the two read on: the run of
// a plan steps over one StatementEnd, ExecuteBlock then over one Comma, and
// what is left is no token or the list's end. (ExecuteBlock hands on the
// value of the last statement unlooked at: the others give StatementRan.)
bool LastOfList(const Item* after) {
  if (after && IsSeparator(TokenOf(after), SeparatorCode::StatementEnd)) after = after->next;
  if (after && IsSeparator(TokenOf(after), SeparatorCode::Comma)) after = after->next;
  return !after || IsSeparator(TokenOf(after), SeparatorCode::ListEnd);
}

// target op= expression, then a separator or the list's end. The right
// side reads as Evaluate(priority of the operator) reads it; its nodes
// follow the target's in the plan.
Plan* DecodeStatement(Item* at) {
  Decoder left(at);
  int target = left.Place();
  Token* op = left.Peek();
  if (left.failed() || !op || op->kind != TokenKind::Operator || !Assigns(op->code)) return nullptr;
  Decoder right(left.position()->next);
  int root = right.Expression(OperatorTable[op->code].priority);
  Token* end = right.Peek();
  if (right.failed() || (end && !IsSeparatorToken(end))) return nullptr;
  bool last = LastOfList(right.position());
  const int shift = left.count();
  if (right.count() == 1 && last) return nullptr;
  if (shift + right.count() > kMaxNodes) return nullptr;
  Plan* plan = NewPlan(left, &right, PlanKind::Statement);
  plan->assignOp = static_cast<int8_t>(op->code);
  plan->target = static_cast<int16_t>(target);
  plan->root = static_cast<int16_t>(root + shift);
  plan->last = last;
  plan->after = right.position();
  return plan;
}

Plan* DecodeCondition(Token* paren) {
  if (paren->bracket->bracket != BracketIndex::Paren) return nullptr;
  Decoder d(nullptr);
  int root = d.WholeList(paren->bracket->list);
  if (d.failed()) return nullptr;
  Plan* plan = NewPlan(d, nullptr, PlanKind::Condition);
  plan->root = static_cast<int16_t>(root);
  return plan;
}

// A number as a plan computes with it.
struct Number {
  enum Kind : uint8_t { Integer, Double, Truth, Quad } kind;
  int32_t i;  // Integer, Truth (0 or 1)
  double d;   // Double
  int64_t q;  // Quad
};

// q[i] as the evaluator reads it: the item, or the index itself when the
// queue has none there (a place assigned to must be an item); null when it
// is read another way.
Value* ItemValue(Value* queue, Token* indexToken, bool assigned) {
  Value* index = nullptr;
  Item* item = IndexedQueueItem(queue, indexToken, &index);
  return item ? static_cast<Value*>(item->data) : assigned ? nullptr : index;
}

bool IsPlace(const PlanNode& node) {
  return node.step == PlanStep::Variable || node.step == PlanStep::Member || node.step == PlanStep::Item;
}

// Finds the object of each place's first name, as the full evaluation finds
// a name followed by no control or by a path: in the current group, then
// outward. While the current group keeps the stamp it had when every name
// was found in it, the objects found then stand and nothing is searched.
void Resolve(Plan& plan) {
  GroupPayload* here = Current->group->group();
  if (plan.guard == here && plan.guardStamp == here->stamp) return;
  bool allHere = true;
  for (int n = 0; n < plan.count; ++n) {
    PlanNode& node = plan.nodes[n];
    if (!IsPlace(node)) continue;
    node.resolved = FindByToken(Current->group, node.token);
    if (!node.resolved) {
      allHere = false;
      node.resolved = SearchOutwardFrom(node.token->name);
    }
  }
  plan.guard = allHere ? here : nullptr;
  plan.guardStamp = here->stamp;
}

// The value a name, member or item names (its first name resolved), as the
// full evaluation reads it for an operand followed by no further path: null
// when it names no variable.
Value* PlaceValue(const PlanNode& node, bool assigned = false) {
  Object* o = node.resolved;
  if (!o) return nullptr;
  if (node.step == PlanStep::Item)
    return o->isVariable() ? ItemValue(o->variable()->value, node.member, assigned) : nullptr;
  if (node.step == PlanStep::Member) {
    Value* ignored = nullptr;
    o = FindMember(o, ControlCode::Backslash, node.member, &ignored);
    if (!o) return nullptr;
  }
  return o->isVariable() ? o->variable()->value : nullptr;
}

bool Read(const Value* v, Number& n) {
  if (!v || !v->data) return false;
  if (v->cls == Classes.integer) {
    n.kind = Number::Integer;
    n.i = IntOf(v);
    return true;
  }
  if (v->cls == Classes.doubleClass) {
    n.kind = Number::Double;
    n.d = DoubleOf(v);
    return true;
  }
  if (v->cls == Classes.quad) {
    n.kind = Number::Quad;
    n.q = QuadOf(v);
    return true;
  }
  return false;
}

// "// x" of a double, as the double class's own _pow takes it.
bool RootOf(const Number& x, Number& out) {
  if (x.kind != Number::Double || !RootOfDouble(x.d, &out.d)) return false;
  out.kind = Number::Double;
  return true;
}

// Whether a number has a truth as Truth() gives it: an integer or a boolean.
bool HasTruth(const Number& n) { return n.kind == Number::Integer || n.kind == Number::Truth; }

bool Compute(const Plan& plan, int index, Number& out);

// The truth of a node as Truth() gives it for an integer or a boolean.
bool TruthOf(const Plan& plan, int index, int32_t& truth) {
  Number n;
  if (!Compute(plan, index, n) || !HasTruth(n)) return false;
  truth = n.i != 0;
  return true;
}

bool Binary(int op, const Number& a, const Number& b, Number& out) {
  bool truth;
  if (a.kind == Number::Integer && b.kind == Number::Integer) {
    if (CombineIntegers(op, a.i, b.i, &out.i)) {
      out.kind = Number::Integer;
      return true;
    }
    if (!CompareIntegers(op, a.i, b.i, &truth)) return false;
  } else if (a.kind == Number::Double && b.kind == Number::Double) {
    if (CombineDoubles(op, a.d, b.d, &out.d)) {
      out.kind = Number::Double;
      return true;
    }
    if (!CompareDoubles(op, a.d, b.d, &truth)) return false;
  } else if ((a.kind == Number::Quad && (b.kind == Number::Quad || b.kind == Number::Integer)) ||
             (a.kind == Number::Integer && b.kind == Number::Quad)) {
    // A quad with a quad or an integer, or an integer with a quad: the
    // integer widened, as the methods of the left one's class take it.
    bool integerLeft = a.kind == Number::Integer;
    int64_t left = integerLeft ? int64_t{a.i} : a.q;
    int64_t right = b.kind == Number::Quad ? b.q : int64_t{b.i};
    if (CombineQuads(op, left, right, &out.q, integerLeft)) {
      out.kind = Number::Quad;
      return true;
    }
    if (!CompareQuads(op, left, right, &truth, integerLeft)) return false;
  } else {
    return false;  // mixed classes take the full way
  }
  out.kind = Number::Truth;
  out.i = truth ? 1 : 0;
  return true;
}

bool Compute(const Plan& plan, int index, Number& out) {
  const PlanNode& node = plan.nodes[index];
  switch (node.step) {
    case PlanStep::Number: return Read(node.token->literal, out);
    case PlanStep::Variable:
    case PlanStep::Member:
    case PlanStep::Item: return Read(PlaceValue(node), out);
    case PlanStep::Binary: {
      Number a, b;
      return Compute(plan, node.left, a) && Compute(plan, node.right, b) && Binary(node.op, a, b, out);
    }
    case PlanStep::RootOf: {
      Number x;
      return Compute(plan, node.right, x) && RootOf(x, out);
    }
    case PlanStep::And:
    case PlanStep::Or: {
      int32_t left, right = 0;
      if (!TruthOf(plan, node.left, left)) return false;
      bool decided = node.step == PlanStep::And ? !left : left;
      if (!decided && !TruthOf(plan, node.right, right)) return false;
      out.kind = Number::Truth;
      out.i = decided ? left : right;
      return true;
    }
  }
  return false;
}

// The root's value by one pass over the nodes of its tree (Plan::flat), each
// computed from those before it, stopping where Compute would.
bool ComputeFlat(const Plan& plan, Number& out) {
  Number values[kMaxNodes];
  for (int n = plan.first; n <= plan.root; ++n) {
    const PlanNode& node = plan.nodes[n];
    Number& v = values[n];
    switch (node.step) {
      case PlanStep::Number:
        if (!Read(node.token->literal, v)) return false;
        break;
      case PlanStep::Variable: {
        // PlaceValue's first case, in line: most operands are variables.
        Object* o = node.resolved;
        if (!o || !o->isVariable() || !Read(o->variable()->value, v)) return false;
        break;
      }
      case PlanStep::Member:
      case PlanStep::Item:
        if (!Read(PlaceValue(node), v)) return false;
        break;
      case PlanStep::Binary:
        if (!Binary(node.op, values[node.left], values[node.right], v)) return false;
        break;
      case PlanStep::RootOf:
        if (!RootOf(values[node.right], v)) return false;
        break;
      default: return false;  // And, Or: a flat plan has none
    }
  }
  out = values[plan.root];
  return true;
}

// The value of a plan's expression.
bool ComputeRoot(const Plan& plan, Number& out) {
  return plan.flat ? ComputeFlat(plan, out) : Compute(plan, plan.root, out);
}

// Assigns r to the place by the assigning operator, as the place's class's
// own method does: a number of its own class, or an integer changing a quad
// in place (total += n).
bool Assigned(int op, Value* place, const Number& target, const Number& r) {
  switch (target.kind) {
    case Number::Integer: return r.kind == Number::Integer && AssignInteger(op, place, r.i);
    case Number::Double: return r.kind == Number::Double && AssignDouble(op, place, r.d);
    case Number::Quad:
      if (r.kind == Number::Quad) return AssignQuad(op, place, r.q, true);
      return r.kind == Number::Integer && AssignQuad(op, place, int64_t{r.i}, false);
    default: return false;
  }
}

// A result as the full way gives it: a temporary of its class.
Value* Pushed(const Number& r) {
  switch (r.kind) {
    case Number::Integer: return PushIValue(r.i);
    case Number::Double: return PushDValue(r.d);
    case Number::Quad: return PushQValue(r.q);
    default: return PushBValue(r.i);
  }
}

// Counts a run that gave way; drops the plan of one that keeps giving way.
void Declined(Token* carrier) {
  Plan* plan = PlanOf(carrier);
  if (++plan->declined < kMostDeclined) return;
  HeapFree(plan, plan->bytes);
  PlanOf(carrier) = &kNoPlan;
}

// The plan of a token, decoded on its first run.
template <class Decode> Plan* PlanFor(Token* carrier, Decode decode) {
  Plan* plan = PlanOf(carrier);
  if (!plan) PlanOf(carrier) = plan = decode();
  if (!plan) PlanOf(carrier) = plan = &kNoPlan;
  return plan == &kNoPlan ? nullptr : plan;
}

}  // namespace

Value StatementRan{};

Value* RunStatementPlanSlow(Item* at, Token* first) {
  Plan* plan = PlanFor(first, [at] { return DecodeStatement(at); });
  if (!plan || plan->kind != PlanKind::Statement) return nullptr;
  Number r, target;
  Resolve(*plan);
  Value* place = PlaceValue(plan->nodes[plan->target], true);
  bool done = Read(place, target) && ComputeRoot(*plan, r) && Assigned(plan->assignOp, place, target, r);
  if (!done) {
    Declined(first);
    return nullptr;
  }
  plan->declined = 0;
  Item* after = plan->after;
  if (after && IsSeparator(TokenOf(after), SeparatorCode::StatementEnd)) after = after->next;
  Current->position = after;
  // Only the last statement's value is looked at (ExecuteBlock gives it):
  // the others give StatementRan, a mark that they ran.
  if (!plan->last) return &StatementRan;
  return Pushed(r);
}

Value* RunExpressionPlanSlow(Token* paren) {
  Plan* plan = PlanFor(paren, [paren] { return DecodeCondition(paren); });
  // One operand in parentheses gives its own record the full way.
  if (!plan || plan->kind != PlanKind::Condition || plan->count == 1) return nullptr;
  Number r;
  Resolve(*plan);
  if (!ComputeRoot(*plan, r)) {
    Declined(paren);
    return nullptr;
  }
  plan->declined = 0;
  return Pushed(r);
}

int RunConditionPlanSlow(Token* paren) {
  Plan* plan = PlanFor(paren, [paren] { return DecodeCondition(paren); });
  if (!plan || plan->kind != PlanKind::Condition) return -1;
  Number r;
  Resolve(*plan);
  if (!ComputeRoot(*plan, r) || !HasTruth(r)) {
    Declined(paren);
    return -1;
  }
  plan->declined = 0;
  return r.i != 0;
}

}  // namespace zelmar
