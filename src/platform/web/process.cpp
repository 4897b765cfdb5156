// process.cpp - started programs in a browser: there are none to start, so
// every start fails (handle 0) and the rest has nothing to do. The page's
// host refuses programs through the sandbox, which says so in an error.
#include "platform/process.h"

namespace zelmar {

int32_t StartProgram(const char*, std::string_view) { return 0; }
int32_t StartProgramWith(const char*, std::vector<std::string>) { return 0; }
bool ProgramRunning(int32_t) { return false; }
void AwaitProgram(int32_t) {}
void EndProgram(int32_t) {}
void EndStartedPrograms() {}

}  // namespace zelmar
