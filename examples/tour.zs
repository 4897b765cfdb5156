' A short tour: a class with a constructor and an _add, a recursive function,
' nested loops left with break 2, a switch and output.

vector {
  _new() { this\x = 0; this\y = 0 }
  _def() { pop this\x, this\y }
  _add() {
    other.ref = pop
    return vector(this\x + other\x, this\y + other\y)
  }
  _form() { return "(" << this\x << ", " << this\y << ")" }
}

a.vector(1, 2)
b.vector(10, 20)
output a + b

fact(n) {
  if (n < 2) { return 1 }
  return n * fact(n - 1)
}
output fact(10)

found = 0
i = 0
repeat (10) {
  i += 1
  j = 0
  repeat (10) {
    j += 1
    if (i * j == 42) { found = i * 100 + j; break 2 }
  }
}
output found

for (1, 2, 3) {
  switch (current) {
    == (1) { output "one" }
    == (2) { output "two" }
    > (2) { output "many" }
  }
}
