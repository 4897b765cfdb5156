// process.h - started programs: start, test, wait for and end them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// The words of a parameter text: split at blanks (space, tab), where double
// quotes group blanks into one word and are dropped; \" inside a text stands
// for a double-quote character. "" gives an empty word.
std::vector<std::string> SplitParameters(std::string_view parameters);

// Starts the program `file` (looked up in PATH when it holds no slash) with the
// words of `parameters` as its arguments, in the working directory, never
// through a shell. Gives its handle (the process id), or 0 when it can not be
// started. A program not ended by EndProgram is ended when the process exits.
int32_t StartProgram(const char* file, std::string_view parameters);
// The same with the arguments given word by word, as they are.
int32_t StartProgramWith(const char* file, std::vector<std::string> words);
// Whether the program still runs. An ended program stays ours (a zombie)
// until EndProgram, so its handle names no other process meanwhile.
bool ProgramRunning(int32_t handle);
// Waits until the program has ended; it stays ours as above.
void AwaitProgram(int32_t handle);
// Ends the program at once when it still runs and releases it: nothing of it
// is left behind. 0 is ignored.
void EndProgram(int32_t handle);
// Ends every program started and not ended yet, as at the process's exit
// (a shutdown).
void EndStartedPrograms();

}  // namespace zelmar
