' a switch whose case defines a reference, which is the pass's value when the case group goes
g0 = "s"
q1 = [[1], "a"]
grp { a = 1; sub { b = 3; c = "c" } }
switch (g0, grp\a) {
  <> (3) { rr.ref = q1[1] } else { q1:remove(2, 2) }
}
