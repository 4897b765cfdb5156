// plans.h - statements and conditions of numbers, decoded once and run without the token walk.
#pragma once
#include "core/fast_paths.h"
#include "core/plan.h"
#include "core/token.h"
#include "core/value.h"

namespace zelmar {

// A statement that assigns an expression of integers, quads or doubles to a
// variable (`zr = tr - ti + cr`, `b\vx -= dx * cm`) and a condition of them
// (`(i < 50 and tr + ti <= 4.0.d)`) are decoded the first time they run into
// a plan beside their first token (core/plan.h). A plan reads the operands'
// values, computes with the number classes' own arithmetic and assigns in
// place; it gives way to the full evaluation, having changed nothing,
// whenever any operand is of another class, a name finds no variable, an
// operation is one the processor cannot do (a division by zero) or a class
// holds another method than its own. So a run by plan ends where the full
// evaluation would, with the same variables changed in the same way.

// Runs the statement beginning at `at` by its plan: the statement's value,
// with the position past it, as Evaluate(0) leaves it. Null, with nothing
// read or changed, when the statement has no plan or the plan gave way.
// A statement that is not the last of its list gives StatementRan.
Value* RunStatementPlanSlow(Item* at, Token* first);

// What a planned statement gives when it is not the last of its list, whose
// value nobody reads: a mark that it ran, which costs no temporary (a void
// value made and freed for every such statement was a seventh of a loop of
// double arithmetic). Never handed on: the decoder tells the last statement
// by the very tokens ExecuteBlock ends a block at.
extern Value StatementRan;
inline Value* RunStatementPlan(Item* at) {
  if (!kFastPaths) return nullptr;
  auto* first = static_cast<Token*>(at->data);
  if (PlanOf(first) == &kNoPlan) return nullptr;
  return RunStatementPlanSlow(at, first);
}

// The truth of a condition (a Paren token) by its plan: 1 or 0; -1, with
// nothing read, when it has none or it gave way.
int RunConditionPlanSlow(Token* paren);
inline int RunConditionPlan(Token* paren) {
  if (!kFastPaths || PlanOf(paren) == &kNoPlan) return -1;
  return RunConditionPlanSlow(paren);
}

// The value of an expression in parentheses read as an operand, by the
// plan it shares with a condition: a temporary of the class the full
// evaluation gives. Null, with nothing read, when it has none, the plan gave
// way, or the parentheses hold one operand (whose own record the full way
// gives).
Value* RunExpressionPlanSlow(Token* paren);
inline Value* RunExpressionPlan(Token* paren) {
  if (!kFastPaths || PlanOf(paren) == &kNoPlan) return nullptr;
  return RunExpressionPlanSlow(paren);
}

}  // namespace zelmar
