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
// Hands the pending message over and clears the state.
std::string TakeErrorText();
// Copies `text` into ResultText and gives its address.
const char* SetResultText(std::string_view text);

}  // namespace zelmar
