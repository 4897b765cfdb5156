// std_library.cpp - the table of the standard library group std.
#include "builtins/native.h"
#include "builtins/std_classes.h"
#include "builtins/std_functions.h"

namespace zelmar {

namespace {

void Argument(TableBuilder& g) { g.Function("count", StdArgumentCount).Function("queue", StdArgumentQueue); }

void Math(TableBuilder& g) {
  g.Function("sin", NotYetAvailable)
      .Function("cos", NotYetAvailable)
      .Function("tan", NotYetAvailable)
      .Function("sgn", NotYetAvailable)
      .Function("ggt", NotYetAvailable)
      .Function("kgv", NotYetAvailable)
      .Function("random", NotYetAvailable, {"rand"});
}

void FileStream(TableBuilder& g) { DescribeFileStream(g); }

void System(TableBuilder& g) {
  g.Function("wait", NotYetAvailable)
      .Function("beep", NotYetAvailable)
      .Function("message", NotYetAvailable, {"msg"})
      .Function("input", NotYetAvailable, {"inp"});
}

void Program(TableBuilder& g) { DescribeProgram(g); }

void Console(TableBuilder& g) {
  g.Function("print", NotYetAvailable)
      .Function("input", NotYetAvailable)
      .Function("inputCode", NotYetAvailable)
      .Function("inputYesNo", NotYetAvailable, {"inputyn"});
}

}  // namespace

// The class aliases and pre follow, added by start-up.
void DescribeStandardLibrary(TableBuilder& t) {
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
      .Function("import", NotYetAvailable)
      .Function("sourceCode", StdSourceCode)
      .Group("console", Console, {"cns"});
}

}  // namespace zelmar
