// byte_file.cpp - byte files on POSIX descriptors.
#include "platform/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

namespace zelmar {

namespace {

// Bytes given back on descriptors that cannot seek (pipes, terminals), by
// handle. A seekable file steps its position back instead.
std::unordered_map<int32_t, unsigned char>& GivenBack() {
  static std::unordered_map<int32_t, unsigned char> bytes;
  return bytes;
}

int OpenFlags(FileMode mode) {
  switch (mode) {
    case FileMode::ReadWrite: return O_RDWR | O_CREAT;
    case FileMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case FileMode::ReadOnly: return O_RDONLY;
  }
  return O_RDONLY;
}

// Moves a descriptor that took the place of standard input, output or error
// above them: 0 means "no file", and console output must not reach a file.
int AboveStandard(int fd) {
  if (fd > 2) return fd;
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

}  // namespace

int32_t OpenByteFile(const char* path, FileMode mode) {
  if (!path || !*path) return 0;
  // Non-blocking, so that opening a pipe without a writer does not hang;
  // reads and writes block again below.
  int fd;
  do fd = open(path, OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return 0;
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return 0;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd = AboveStandard(fd);
  return fd > 0 ? fd : 0;
}

void CloseByteFile(int32_t handle) {
  if (handle <= 0) return;
  GivenBack().erase(handle);
  close(handle);
}

std::size_t ReadBytes(int32_t handle, void* into, std::size_t size) {
  if (handle <= 0 || size == 0) return 0;
  auto* at = static_cast<unsigned char*>(into);
  std::size_t done = 0;
  if (auto kept = GivenBack().find(handle); kept != GivenBack().end()) {
    at[done++] = kept->second;
    GivenBack().erase(kept);
  }
  while (done < size) {
    ssize_t n = read(handle, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

int ReadByte(int32_t handle) {
  unsigned char byte;
  return ReadBytes(handle, &byte, 1) == 1 ? byte : -1;
}

void UnreadByte(int32_t handle, unsigned char byte) {
  if (handle <= 0) return;
  if (lseek(handle, -1, SEEK_CUR) < 0) GivenBack()[handle] = byte;
}

int ReadUpTo(int32_t handle, std::string_view stops, std::string& out, std::size_t limit) {
  out.clear();
  if (handle <= 0) return -1;
  // A file that can seek is read in chunks and the read position set back to
  // just past the stop; other descriptors are read byte by byte, so that
  // nothing past the stop is taken from them.
  bool seekable = lseek(handle, 0, SEEK_CUR) >= 0;
  char chunk[4096];
  for (;;) {
    std::size_t room = limit - out.size();
    if (room == 0) return -2;
    std::size_t want = seekable ? std::min(sizeof chunk, room) : 1;
    std::size_t got = ReadBytes(handle, chunk, want);
    if (got == 0) return -1;
    std::string_view read(chunk, got);
    std::size_t at = read.find_first_of(stops);
    if (at == std::string_view::npos) {
      out.append(read);
      continue;
    }
    out.append(read.substr(0, at));
    if (got > at + 1) lseek(handle, -static_cast<off_t>(got - at - 1), SEEK_CUR);
    return static_cast<unsigned char>(read[at]);
  }
}

bool WriteBytes(int32_t handle, const void* from, std::size_t size) {
  if (handle <= 0) return false;
  const auto* at = static_cast<const unsigned char*>(from);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = write(handle, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool AtFileEnd(int32_t handle) {
  int byte = ReadByte(handle);
  if (byte < 0) return true;
  UnreadByte(handle, static_cast<unsigned char>(byte));
  return false;
}

}  // namespace zelmar
