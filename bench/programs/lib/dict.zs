' Dictionary sets and gets: 1,000,000 sets of integer keys, then 1,000,000
' gets with a default, summed. With the first argument "empty" the same two
' loops run without touching the dictionary (the gets' sum is then that of
' the keys), so the driver can take the loops' own time off.
import("collections")

run(mode.str, n.int) {
  d = collections\dictionary()
  sum.quad = 0
  i = 0
  if (mode == "empty") {
    while (i < n) { i += 1 }
    i = 0
    while (i < n) {
      sum += i
      i += 1
    }
  } else {
    while (i < n) {
      d:set(i, i)
      i += 1
    }
    i = 0
    while (i < n) {
      sum += d:get(i, 0)
      i += 1
    }
  }
  output mode << " " << n << " " << sum
}

run(system\arguments[0] if (system\arguments:count) else ("ops"), system\arguments[1] as int if (system\arguments:count > 1) else (1000000))
