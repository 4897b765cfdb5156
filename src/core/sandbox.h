// sandbox.h - what scripts are refused: each service that reaches outside the
// process (files, programs, plug-ins, script files, includes, dialogs,
// documents, the process's own surroundings) asks here before it acts, and
// raises the refusal when it may not.
#pragma once
#include <cstdint>
#include <string_view>

namespace zelmar {

// One bit per kind of service; the values are those of ZELMAR_SANDBOX_*.
enum SandboxFlag : int32_t {
  SandboxFiles = 0x01,        // fileStream: opening, creating, reading, writing
  SandboxPrograms = 0x02,     // program:open, the Console-IDE's execute and compile
  SandboxPlugins = 0x04,      // import
  SandboxExecuteFile = 0x08,  // executeFile (source and token files)
  SandboxIncludes = 0x10,     // the preprocessor's #include
  SandboxDialogs = 0x20,      // message, input and file boxes, the style window
  SandboxDocuments = 0x40,    // handing a document to the desktop's opener
  SandboxSystem = 0x80,       // plug-ins that reach the environment, working folder, process
};
inline constexpr int32_t kSandboxAll = 0xFF;

// The refusal state, kept in one record so that it can join the library's
// other state without touching its readers.
struct SandboxState {
  // The SandboxFlag bits of the services refused; 0 when none is.
  int32_t refused = 0;
};

// Refuses the services of `flags` (bits outside kSandboxAll are dropped), 0
// allowing all again; gives the flags refused before.
int32_t SetSandbox(int32_t flags);
// The flags refused now.
int32_t SandboxFlags();
// Whether `flag` is refused; when it is, raises "Refused in the sandbox: "
// followed by `action` (what was asked, such as: opening the file "a.txt").
bool RefusedInSandbox(SandboxFlag flag, std::string_view action);

}  // namespace zelmar
