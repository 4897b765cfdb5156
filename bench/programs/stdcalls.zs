positive = 0
g = 0
n = 0
word = "Benchmark"
i = 0
repeat (50000) {
  i += 1
  if (math\sin(i) > 0) { positive += 1 }
  g += math\ggt(i, 360)
  n += word:upperCase:length
}
output positive, g, n
