// vocabulary.h - the fixed tables of the language: operators, keywords, brackets.
#pragma once
#include <cstdint>
#include <string_view>

namespace zelmar {

constexpr int kOperatorCount = 21;
constexpr int kKeywordCount = 19;

enum OperatorIndex : int32_t {
  OpAssign = 0,
  OpAdd,
  OpMinus,
  OpMul,
  OpDiv,
  OpPow,
  OpRoot,
  OpAddIn,
  OpSubIn,
  OpMulIn,
  OpDivIn,
  OpEq,
  OpLess,
  OpGreater,
  OpUnequal,
  OpLessEq,
  OpGreaterEq,
  OpIncrement,
  OpDecrement,
  OpConcat,
  OpArrow
};

enum KeywordIndex : int32_t {
  KwDefine = 0,
  KwDefined,
  KwDelete,
  KwPop,
  KwIf,
  KwElse,
  KwElseIf,
  KwWhile,
  KwRepeat,
  KwFor,
  KwSwitch,
  KwAnd,
  KwOr,
  KwXor,
  KwNot,
  KwBreak,
  KwReturn,
  KwOutput,
  KwEnd
};

struct OperatorEntry {
  std::string_view text;
  int32_t priority;   // a larger number binds more tightly
  bool rightOperand;  // a right operand follows the operator
};

extern const OperatorEntry OperatorTable[kOperatorCount];
extern const std::string_view KeywordTable[kKeywordCount];
extern const char OpenBrackets[3];
extern const char CloseBrackets[3];

// The keyword index of a text (long forms, then def, def?, del, out), or -1.
int FindKeyword(std::string_view text);
// The operator index of a text (also "=<" and "=>"), or -1.
int FindOperator(std::string_view text);
// 0..2 for an opening or closing bracket character, or -1.
int FindBracket(std::string_view text);

}  // namespace zelmar
