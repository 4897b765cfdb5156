// std_system.cpp - std's system group: waiting, the bell, message and input boxes.
#include <string>

#include "builtins/argument_pops.h"
#include "builtins/std_console_system_math.h"
#include "core/console_services.h"
#include "core/sandbox.h"
#include "platform/pause.h"

namespace zelmar {

namespace {

constexpr int32_t kDefaultWait = 16;         // milliseconds
constexpr int32_t kDefaultFrequency = 1000;  // hertz
constexpr int32_t kDefaultBeep = 500;        // milliseconds

// A failed conversion of a box's argument: the empty line over its message,
// and no box.
Value* BoxArgumentFailed() {
  RaiseError("");
  return nullptr;
}

}  // namespace

// A wait below 0 does not wait: the platform's "wait for ever" is no
// sensible reading of a negative time.
Value* SystemWait() {
  int32_t milliseconds = kDefaultWait;
  if (ArgumentCount() >= 1 && !PopInteger(milliseconds)) return nullptr;
  PauseMilliseconds(milliseconds);
  return nullptr;
}

// The terminal bell has no pitch: the frequency is read and checked, not heard.
Value* SystemBeep() {
  int32_t frequency = kDefaultFrequency;
  int32_t milliseconds = kDefaultBeep;
  const int32_t count = ArgumentCount();
  if (count == 1 && !PopInteger(frequency)) return nullptr;
  if (count == 2 && !(PopInteger(frequency) && PopInteger(milliseconds))) return nullptr;
  SoundBell(milliseconds);
  return nullptr;
}

// (text), (title, text), or otherwise (title, text, flags), whose pops keep
// the defaults for what is missing.
Value* SystemMessage() {
  std::string title, text;
  int32_t flags = 0;
  const int32_t count = ArgumentCount();
  bool ok = count == 1   ? PopText(text)
            : count == 2 ? PopText(title) && PopText(text)
                         : PopText(title) && PopText(text) && PopInteger(flags);
  if (!ok) return BoxArgumentFailed();
  if (RefusedInSandbox(SandboxDialogs, "showing a message box")) return nullptr;
  return PushIValue(Services().messageBox(title, text, flags));
}

// (), (prompt), (title, prompt), or otherwise (title, prompt, preset).
Value* SystemInput() {
  std::string title, prompt, preset;
  const int32_t count = ArgumentCount();
  if (count == 0) {
    title = "Input";
    prompt = "Enter a string:";
  }
  bool ok = count == 0   ? true
            : count == 1 ? PopText(prompt)
            : count == 2 ? PopText(title) && PopText(prompt)
                         : PopText(title) && PopText(prompt) && PopText(preset);
  if (!ok) return BoxArgumentFailed();
  if (RefusedInSandbox(SandboxDialogs, "showing an input box")) return nullptr;
  return PushSValue(Services().inputBox(title, prompt, preset));
}

}  // namespace zelmar
