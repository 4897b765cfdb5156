// page.cpp - the page's hooks on the module object, reached through EM_JS.
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(int, zelmar_page_takes_output, (), { return typeof Module.zelmarWrite === 'function' ? 1 : 0; });
// The size goes along because a string_view need not end in a NUL; decoding still stops at a NUL
// found sooner.
EM_JS(void, zelmar_page_write, (const char* bytes, int size), {
  Module.zelmarWrite(UTF8ToString(bytes, size));
});
// Gives a malloc'd, NUL-ended copy that the caller must free, or 0 for no line. An empty line is
// no end of input: it comes back as a one-byte buffer holding just the NUL.
EM_JS(char*, zelmar_page_read_line, (const char* prompt), {
  if (typeof Module.zelmarReadLine !== 'function') return 0;
  var line = Module.zelmarReadLine(UTF8ToString(prompt));
  if (line === null || line === undefined) return 0;
  var size = lengthBytesUTF8(line) + 1;
  var at = _malloc(size);
  stringToUTF8(line, at, size);
  return at;
});
EM_JS(int, zelmar_page_stop_asked, (), {
  return typeof Module.zelmarStopAsked === 'function' && Module.zelmarStopAsked() ? 1 : 0;
});
// Three results in one int: -1 without a hook, 1 when Stop ended the wait, 0 otherwise.
EM_JS(int, zelmar_page_pause, (int milliseconds), {
  if (typeof Module.zelmarPause !== 'function') return -1;
  return Module.zelmarPause(milliseconds) ? 1 : 0;
});
// clang-format on

namespace zelmar::page {

bool TakesOutput() { return zelmar_page_takes_output() != 0; }

void Write(std::string_view bytes) { zelmar_page_write(bytes.data(), static_cast<int>(bytes.size())); }

bool ReadLine(const std::string& prompt, std::string& line) {
  char* text = zelmar_page_read_line(prompt.c_str());
  if (!text) return false;
  line = text;
  // Pairs with the _malloc in zelmar_page_read_line; `line` holds its own copy by now.
  std::free(text);
  return true;
}

bool StopAsked() { return zelmar_page_stop_asked() != 0; }

bool Pause(int32_t milliseconds, bool* waited) {
  // With -1, `*waited` becomes false and PauseMilliseconds waits on the clock instead.
  int result = zelmar_page_pause(milliseconds);
  *waited = result >= 0;
  return result == 1;
}

}  // namespace zelmar::page
