' a member read in a loop while its group is deleted and made anew each pass:
' the name must find the new group's child, never the freed one
f() {
  i = 0; s = 0.0.d
  while (i < 20) {
    s = s + g\v * 2.0.d
    delete g
    g { v = 1.0.d; w = 2 }
    g\v = i * 1.0.d
    i += 1
  }
  return s
}
g { v = 3.0.d }
output f()
delete g
f()
