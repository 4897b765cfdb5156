// byte_file.h - files read and written byte by byte through a numeric handle.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmar {

// How a file is opened. Paths resolve against the process's working directory.
enum class FileMode {
  ReadWrite,  // reading and writing, made empty when missing
  Create,     // reading and writing, made new or emptied
  ReadOnly,   // reading an existing file
};

// Opens a file; gives its handle, never 0 (0 stands for "no file"), or 0 when
// it cannot be opened: missing, denied, or a directory. Handles are not
// inherited by started programs.
int32_t OpenByteFile(const char* path, FileMode mode);
// Closes a handle from OpenByteFile; 0 is ignored.
void CloseByteFile(int32_t handle);

// Reads up to `size` bytes; gives how many were read (fewer only at the end or
// on a failure).
std::size_t ReadBytes(int32_t handle, void* into, std::size_t size);
// Reads one byte; -1 at the end or on a failure.
int ReadByte(int32_t handle);
// Gives back the byte just read, so that the next read sees it again.
void UnreadByte(int32_t handle, unsigned char byte);
// Reads bytes up to the first byte that is one of `stops`, which is consumed
// but not kept, or up to the end; more than `limit` bytes end the read early.
// Gives the stop byte met, -1 at the end, -2 when the limit was reached.
int ReadUpTo(int32_t handle, std::string_view stops, std::string& out, std::size_t limit);
// Writes all `size` bytes; false when not all could be written.
bool WriteBytes(int32_t handle, const void* from, std::size_t size);
// Whether the next read would find the end of the file.
bool AtFileEnd(int32_t handle);

}  // namespace zelmar
