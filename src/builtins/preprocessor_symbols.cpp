// preprocessor_symbols.cpp - the table of the group pre: constants and macros.
#include <string>

#include "builtins/native.h"
#include "core/conversions.h"
#include "core/error.h"

namespace zelmar {

namespace {

// A statement that prints a line of 30 minus signs.
Value* Hl() { return PushSValue("output \"" + std::string(30, '-') + "\""); }

// "a = -a; b = -b" for the names a, b: statements that negate each variable.
Value* Opo() {
  std::string text;
  while (Value* name = PopArgument()) {
    std::string a = ValueS(name);
    if (ErrorPending) return nullptr;
    if (!text.empty()) text += "; ";
    text += a + " = -" + a;
  }
  return PushSValue(text);
}

}  // namespace

void DescribePreprocessor(TableBuilder& t) {
  t.Bool("true", 1)
      .Bool("false", 0)
      .Float("pi", 3.1415927410125732f)
      .Float("e", 2.7182817459106445f)
      // Colours are 0x00BBGGRR words.
      .Integer("black", 0)
      .Integer("white", 16777215)
      .Integer("red", 255)
      .Integer("green", 65280)
      .Integer("blue", 16711680)
      .Integer("yellow", 65535)
      .Integer("cyan", 16776960)
      .Integer("magenta", 16711935)
      .Integer("grey", 8421504)
      .Function("hl", Hl)
      .Function("opo", Opo);
}

}  // namespace zelmar
