' Training: recursion with parameters over trees of small queues, built,
' walked, summed and dropped, and a recursive search.

build(depth, label) {
  if (depth == 0) { return [label] }
  return [build(depth - 1, label * 2), build(depth - 1, label * 2 + 1)]
}

leaves(tree.ref) {
  if (tree:count == 1) { return 1 }
  return leaves(tree[0]) + leaves(tree[1])
}

total(tree.ref) {
  if (tree:count == 1) { return tree[0] }
  return total(tree[0]) + total(tree[1])
}

gcd(a, b) {
  if (b == 0) { return a }
  return gcd(b, a - a / b * b)
}

sum = 0
round = 0
while (round < 40) {
  t = build(9, 1)
  sum += leaves(t) + total(t) / 1000
  round += 1
}
g = 0
i = 1
while (i < 3000) {
  g += gcd(i * 7919, 104729 + i)
  i += 1
}
output sum, g
