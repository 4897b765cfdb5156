// host.cpp - the example host of host.c written with zelmar.hpp: it gives
// scripts a native function, runs a script, and calls a function the script
// defined. It prints what host.c prints.
#include <cstdio>
#include <string>

#include <zelmar.hpp>

int main() {
  try {
    // hostJoin(a, b): the texts of both arguments joined by " and ". A call
    // with fewer arguments fails in the script with "Argument 2 is missing."
    std::string separator = " and ";
    zelmar::define("hostJoin", [separator](std::string first, std::string second) {
      return first + separator + second;
    });

    // Lines may end in LF here: the layer hands the library CR LF.
    zelmar::execute(
        "greeting = hostJoin(\"scripts\", \"hosts\")\n"
        "output greeting\n"
        "area(width, height) width * height\n");

    // Call the script's function back with two arguments of the host; the
    // result is the host's own copy.
    zelmar::Value area = zelmar::call("area", 6, 7);
    std::printf("area(6, 7) = %d\n", area.as<int>());

    // Errors come back as exceptions, or as results that hold them.
    zelmar::Result<zelmar::Value> failed = zelmar::try_execute("1 / 0");
    if (!failed) std::printf("as expected: %s\n", failed.error().message().c_str());
    std::printf("greeting: %s\n", zelmar::execute("greeting").text().c_str());
  } catch (const zelmar::Error& error) {
    std::fprintf(stderr, "failed: %s\n%s\n", error.what(), error.trace().c_str());
    return 1;
  }
  return 0;
}
