// find_object_bench.cpp - FindObject in groups of 1k, 10k and 100k children:
// the first, middle and last names and two missing ones, in ns per lookup.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/object.h"

using namespace zelmar;

namespace {

constexpr int kLookups = 2'000'000;

Object* volatile sink;

double NanosecondsPerLookup(Object* group, const std::string& name) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kLookups; ++i) sink = FindObject(group, name);
  std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / kLookups;
}

std::string ChildName(int i) { return "child" + std::to_string(i); }

}  // namespace

int main() {
  // A name that is interned (it names an object elsewhere) but not in the groups.
  Object* elsewhere = CreateGroup("elsewhere", nullptr);
  CreateGroup("notAChild", elsewhere);

  std::printf("%-8s %10s %10s %10s %14s %14s\n", "children", "first", "middle", "last", "missing", "never named");
  for (int size : {1'000, 10'000, 100'000}) {
    Object* group = CreateGroup("bench", nullptr);
    for (int i = 0; i < size; ++i) CreateGroup(ChildName(i), group);
    const std::string names[] = {ChildName(0), ChildName(size / 2), ChildName(size - 1), "notAChild",
                                 "neverNamedAnywhere"};
    std::printf("%-8d", size);
    for (const std::string& name : names) {
      double ns = NanosecondsPerLookup(group, name);
      bool found = sink != nullptr;
      std::printf(" %*.1f%s", name == names[3] || name == names[4] ? 13 : 9, ns, found ? "" : "-");
    }
    std::printf("\n");
    FreeObject(group);
  }
  std::printf("(ns per FindObject; \"-\" marks a lookup that found nothing)\n");
  FreeObject(elsewhere);
  return 0;
}
