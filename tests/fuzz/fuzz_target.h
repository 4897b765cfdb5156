// fuzz_target.h - the entry each fuzz target defines: libFuzzer calls it with
// every input, the replay driver with each kept corpus file.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
