// page.h - what the browser's platform files ask of the page that runs the
// module: the hooks a host page or worker may set on the module object.
//
//   zelmarWrite(text)        - console bytes out (UTF-8 text with the ANSI
//                              colour sequences of the console);
//   zelmarReadLine(prompt)   - one typed line, or null at the end of input;
//   zelmarStopAsked()        - true once the page's Stop was pressed;
//   zelmarPause(ms)          - waits up to ms, true when Stop ended the wait.
//
// A hook that is not set has a plain fallback (stdout, end of input, never,
// a busy wait on the clock), so that the module runs in node unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmar::page {

// Whether the page takes the console's bytes (zelmarWrite is set).
bool TakesOutput();
// Hands the bytes to zelmarWrite.
void Write(std::string_view bytes);
// One line from zelmarReadLine into `line`; false at the end of input or
// when the page reads none.
bool ReadLine(const std::string& prompt, std::string& line);
// Whether the page has asked the run to stop since the last look; a request
// is reported once.
bool StopAsked();
// Waits up to `milliseconds` (for the page's Stop too); true when Stop ended it.
// False at once when the page has no zelmarPause.
bool Pause(int32_t milliseconds, bool* waited);

}  // namespace zelmar::page
