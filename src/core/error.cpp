// error.cpp - RaiseError and the error state.
#include "core/error.h"

#include <new>
#include <utility>

#include "core/error_places.h"
#include "core/library_state.h"
#include "core/run_limits.h"
#include "platform/memory_reserve.h"

namespace zelmar {

int ErrorPending = 0;
std::string ErrorText;
std::string ResultText;

namespace {

constexpr std::string_view kOutOfMemory = "Out of memory: the result is too large.";

// Set by the allocator's shortage hook, which may run in the middle of an
// append to ErrorText itself: it only sets flags, and the message is written
// by the next RaiseError or TakeErrorText.
bool& shortageNoted = Core.shortageNoted;
// The message of a memory budget passed, noted the same way; null when none.
const char*& limitNoted = Core.limitNoted;

// Room kept in ErrorText, so that the message of a shortage can be written
// when no memory is left at all.
constexpr std::size_t kKeptRoom = 1024;

// Appends a line; with no memory for it, the line is left out (the error
// stays pending), so that raising an error never throws.
void AppendLine(std::string_view message) {
  try {
    if (!ErrorText.empty()) ErrorText += "\r\n";
    ErrorText += message;
  } catch (const std::bad_alloc&) {
  }
}

void WriteShortage() {
  if (const char* limit = std::exchange(limitNoted, nullptr)) {
    NoteErrorStart();
    AppendLine(limit);
  }
  if (!shortageNoted) return;
  shortageNoted = false;
  if (!std::string_view(ErrorText).ends_with(kOutOfMemory)) AppendLine(kOutOfMemory);
}

}  // namespace

void RaiseError(std::string_view message) {
  if (!ErrorPending) NoteErrorStart();
  ErrorPending = 1;
  WriteShortage();
  if (!message.empty()) AppendLine(message);
}

bool RaiseRecursionTooDeep() {
  RaiseError("Recursion too deep: the nesting of calls and expressions exhausted the stack");
  return true;
}

void RaiseTooLarge() {
  // A shortage may be reported twice, by the allocator and by the routine
  // that caught the failure: the message stands once.
  // A budget refusing memory has said so already.
  if (ErrorPending && (shortageNoted || limitNoted || std::string_view(ErrorText).ends_with(kOutOfMemory) ||
                       std::string_view(ErrorText).find(kMemoryLimitReached) != std::string_view::npos))
    return;
  RaiseError(kOutOfMemory);
}

void ReadyForShortage() {
  RestoreMemoryReserve();
  if (ErrorText.capacity() >= kKeptRoom) return;
  try {
    ErrorText.reserve(kKeptRoom);
  } catch (const std::bad_alloc&) {
  }
}

void NoteMemoryLimit(const char* message) {
  ErrorPending = 1;
  limitNoted = message;
}

void NoteMemoryShortage() {
  // A shortage has no place worth the memory; the last error's are not its.
  if (!ErrorPending) ErrorPlaces.clear();
  ErrorPending = 1;
  shortageNoted = true;
}

void ResetErrors() {
  ErrorPending = 0;
  shortageNoted = false;
  std::string().swap(ErrorText);
  std::string().swap(ResultText);
}

std::string TakeErrorText() {
  WriteShortage();
  ErrorPending = 0;
  std::string text;
  text.swap(ErrorText);
  return text;
}

const char* SetResultText(std::string_view text) {
  ResultText.assign(text.data(), text.size());
  return ResultText.c_str();
}

}  // namespace zelmar
