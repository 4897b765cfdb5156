// output_handover.h - taking standard output over for a protocol: a program
// that speaks on its standard output (a language server) keeps the stream
// for itself, and whatever else writes to standard output goes to standard
// error instead.
#pragma once
#include <cstdio>

namespace zelmar {

// A stream on what standard output was (a pipe, a socket, a file), opened
// for writing bytes; standard output is standard error from now on. Null,
// with nothing changed, when the descriptors cannot be duplicated.
std::FILE* TakeOverStandardOutput();

}  // namespace zelmar
