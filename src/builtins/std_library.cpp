// std_library.cpp - the table of the standard library group std.
#include "builtins/native.h"
#include "builtins/script_run.h"
#include "builtins/std_classes.h"
#include "builtins/std_console_system_math.h"
#include "builtins/std_functions.h"

namespace zelmar {

namespace {

void Argument(TableBuilder& g) { g.Function("count", StdArgumentCount).Function("queue", StdArgumentQueue); }

void Math(TableBuilder& g) {
  // No argument counts stand here, because the functions check for themselves: sin without an
  // argument gives no value, while random takes none, one or two. kgv divides the product by ggt,
  // whose sign may be negative: kgv(4, -6) is -24 / -2 = 12.
  g.Function("sin", MathSin)
      .Function("cos", MathCos)
      .Function("tan", MathTan)
      .Function("sgn", MathSgn)
      .Function("ggt", MathGgt)
      .Function("kgv", MathKgv)
      .Function("random", MathRandom, {"rand"});
}

void FileStream(TableBuilder& g) { DescribeFileStream(g); }

void System(TableBuilder& g) {
  // message and input convert their arguments first and ask the sandbox afterwards, so a failed
  // conversion raises its error before any refusal.
  g.Function("wait", SystemWait)
      .Function("beep", SystemBeep)
      .Function("message", SystemMessage, {"msg"})
      .Function("input", SystemInput, {"inp"})
      .Function("exit", SystemExit);
}

void Program(TableBuilder& g) { DescribeProgram(g); }

void Console(TableBuilder& g) {
  // This input is a different function from the one system holds under the same name; the group
  // decides which one runs.
  g.Function("print", ConsolePrintFunction)
      .Function("input", ConsoleInputFunction)
      .Function("inputCode", ConsoleInputCodeFunction)
      .Function("inputYesNo", ConsoleInputYesNoFunction, {"inputyn"});
}

}  // namespace

// The class aliases and pre follow, added by start-up.
void DescribeStandardLibrary(TableBuilder& t) {
  // Scripts call entries by these strings, so changing one breaks its callers. The braces hold
  // further names for the same entry, as dup for duplicate.
  t.Function("classOf", StdClassOf)
      .Function("duplicate", StdDuplicate, {"dup"})
      .Function("setReference", StdSetReference, {"setRef"})
      .Function("swap", StdSwap)
      .Function("swapHeaders", StdSwapHeaders, {"swapH"})
      .Group("argument", Argument, {"arg"})
      .Function("levelPath", StdLevelPath)
      .Function("execute", StdExecute, {"exec"})
      .Function("executeFile", StdExecuteFile, {"execFile"})
      .Group("math", Math)
      .Group("fileStream", FileStream, {"fstr"})
      .Group("system", System, {"sys"})
      .Group("program", Program)
      .Function("import", StdImport)
      .Function("sourceCode", StdSourceCode)
      .Group("console", Console, {"cns"});
}

}  // namespace zelmar
