// plan.h - the decoded form of a statement or condition of numbers, kept beside its first token.
#pragma once
#include <cstdint>

#include "core/list.h"

namespace zelmar {

struct Token;
struct Object;
struct GroupPayload;

// One step of a plan: an operand or an operation on the steps it names.
enum class PlanStep : uint8_t {
  Number,    // a literal: `token`
  Variable,  // a name: `token`
  Member,    // name\member: `token`, `member`
  Item,      // name[index]: `token`, and `member` the index (a literal or a name)
  Binary,    // left `op` right
  RootOf,    // // right
  And,       // left and right (right-recursive, as the keywords read)
  Or,
};

struct PlanNode {
  PlanStep step;
  int8_t op;      // Binary: the operator's index
  int16_t left;   // Binary, And, Or: the node of the left operand
  int16_t right;  // Binary, RootOf, And, Or: the node of the right operand
  Token* token;   // Number, Variable, Member: the token read
  Token* member;  // Member: the member's name token; Item: the index token
  // Variable, Member, Item: the object `token` names, while the plan's
  // guard stands (Plan::guard).
  Object* resolved = nullptr;
};

enum class PlanKind : uint8_t { Statement, Condition };

// A plan names tokens of its own list and nothing else, so it stays true for
// as long as the list keeps those tokens: lists are not edited once they run
// (a block's tokens are replaced by clearing its list, which frees every
// token and the plan with it). It is freed with the token that carries it.
struct Plan {
  uint32_t bytes;  // the block's size; 0 only for kNoPlan
  PlanKind kind;
  int8_t assignOp;  // Statement: the assigning operator
  int16_t root;     // the node of the expression (a statement's right side)
  int16_t target;   // Statement: the node of the variable assigned
  int16_t count;    // nodes
  // Statement: the last of its list, whose value is used. (A right side of
  // one operand hands on that operand's own record the full way: such a
  // statement gets no plan when it is the last.)
  bool last;
  // No And or Or: every node of the root's tree is computed, and the nodes
  // from `first` to the root are that tree in the order they are computed,
  // operands before their operation (the decoder adds them so), so a run is
  // one pass over them in place of a walk down the tree.
  bool flat;
  int16_t first;
  uint16_t declined;  // runs in a row that gave way to the full evaluation
  Item* after;        // Statement: the item after its last token, or null
  // The group every name of the plan was found in the last time, and its
  // stamp then: while the current group is that one with that stamp, the
  // names find what they found (the nodes' `resolved`): only a child that
  // goes, is renamed or moves renews the stamp, and a child appended since
  // can not come before the first of its name. So the variables a call makes
  // as its body runs leave its statements' plans standing. Null when some
  // name was found further out; compared, never read through.
  const GroupPayload* guard;
  uint64_t guardStamp;
  PlanNode nodes[];
};

// The plan of a token that was decoded and found to be of no plan's form.
extern Plan kNoPlan;

}  // namespace zelmar
