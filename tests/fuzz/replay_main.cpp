// Replays fuzz corpus files through a fuzz target's entry, for the normal test
// suite: every file of every directory (or file) named on the command line.
// After each one the heap must be sound; an input that aborts is named.
// "--shard K/N" first replays only every N-th file from the K-th (0-based) of
// the sorted whole, so that N tests share a large corpus.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/heap_check.h"
#include "fuzz_target.h"

namespace fs = std::filesystem;

// The input being replayed, written out by the abort handler (write alone is
// safe in a signal handler). A plain buffer: the handler may run after the
// program's objects are gone (a leak found at exit aborts then).
static char replaying[4096];

static void NameInput(int) {
  const char* text = "\naborted on input: ";
  (void)!write(2, text, std::char_traits<char>::length(text));
  (void)!write(2, replaying, std::char_traits<char>::length(replaying));
  (void)!write(2, "\n", 1);
}

static void Replay(const fs::path& path) {
  std::snprintf(replaying, sizeof replaying, "%s", path.c_str());
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::vector<std::string> faults = zelmar::CheckHeap();
  if (faults.empty()) return;
  std::fprintf(stderr, "heap unsound after %s:\n", replaying);
  for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
  std::abort();
}

int main(int argc, char** argv) {
  signal(SIGABRT, NameInput);
  std::size_t count = 0, shard = 0, shards = 1;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--shard") {
    if (std::sscanf(argv[2], "%zu/%zu", &shard, &shards) != 2 || shards == 0 || shard >= shards) {
      std::fprintf(stderr, "bad shard: %s (K/N with K < N)\n", argv[2]);
      return 1;
    }
    first = 3;
  }
  std::vector<fs::path> all;
  for (int i = first; i < argc; ++i) {
    fs::path arg = argv[i];
    std::vector<fs::path> files;
    if (fs::is_directory(arg)) {
      for (const auto& entry : fs::directory_iterator(arg))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else if (fs::is_regular_file(arg)) {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "no such corpus: %s\n", argv[i]);
      return 1;
    }
    std::sort(files.begin(), files.end());
    all.insert(all.end(), files.begin(), files.end());
  }
  for (std::size_t k = shard; k < all.size(); k += shards) {
    Replay(all[k]);
    ++count;
  }
  std::printf("%zu inputs replayed\n", count);
  std::snprintf(replaying, sizeof replaying, "(none: after the last one)");
  return count ? 0 : 1;
}
