' for over a member and an object member whose body assigns the value of execute to current (leak allocated in NewList < New)
fuel = 40
o0.object
grp { a = 1; b = [2]; sub { b = 3; c = "c" } }
c0 {
  _new() { fuel -= 1; this\m = [3]; this\n = [1, 3] }
  _def() { fuel -= 1; this\j = rr }
}
x0.c0("s")
for (grp\sub\b, o0\m) { current = execute("x0\m") }
