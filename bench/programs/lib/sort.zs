' Sorting 1,000,000 integers: makes them with a linear congruential
' generator, sorts them with collections\sort when the first argument is
' "sort" (the other mode, "make", only makes them), and prints a checksum of
' every 1000th item and the count. The driver takes the time of "make" from
' that of "sort", so the sort alone is timed.
import("collections")

run(mode.str, n.int) {
  q[0]
  x.quad = 12345
  i = 0
  while (i < n) {
    x = x * 1103515245 + 12345
    x = x - x / 2147483648 * 2147483648
    q:append((x - x / 1000000000 * 1000000000) as int)
    i += 1
  }
  if (mode == "sort") { collections\sort!(q) }
  sum.quad = 0
  i = 0
  while (i < n) {
    sum += (q[i] as quad) * (i - i / 7 * 7 + 1)
    i += 1000
  }
  output mode << " " << q:count << " " << sum
}

run(system\arguments[0] if (system\arguments:count) else ("sort"), system\arguments[1] as int if (system\arguments:count > 1) else (1000000))
