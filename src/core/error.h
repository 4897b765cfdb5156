// error.h - the library's one error state and its result text.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// 1 while an error is pending. Only RaiseError sets it; reading the message
// (the host) or reporting it (the console) clears it.
extern int ErrorPending;
// The pending error's message lines, innermost first, joined by CR LF.
extern std::string ErrorText;
// The one buffer that text-returning exports hand out.
extern std::string ResultText;

// Sets the flag and, for a non-empty message, appends it as a new line.
void RaiseError(std::string_view message);
// Raised when a result would outgrow what the library can hold, and when
// memory runs out.
void RaiseTooLarge();
// "Recursion too deep: ...": the recursion guard stops a run whose calls
// passed their limit, or whose nesting nearly used up the native stack. Gives true.
bool RaiseRecursionTooDeep();
// The allocator's hook when it had to spend its reserve: the error is pending
// at once, its message written by the next RaiseError or TakeErrorText.
void NoteMemoryShortage();
// The same for a run that passed its memory budget (core/run_limits.h):
// `message` (a text that outlives the error) is written the same way, and
// the error starts its places anew there.
void NoteMemoryLimit(const char* message);
// Called where a run from outside starts: takes the allocator's reserve
// again if a shortage spent it, and makes room in ErrorText for a few lines,
// so that the error of a shortage can be written with no memory left.
void ReadyForShortage();
// Hands the pending message over and clears the state.
std::string TakeErrorText();
// No error pending, the texts empty and their blocks freed (a shutdown).
void ResetErrors();
// Copies `text` into ResultText and gives its address.
const char* SetResultText(std::string_view text);

}  // namespace zelmar
