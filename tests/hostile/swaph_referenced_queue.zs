' swapH that moves a queue's list away from the record a reference shares it through
' expect error: A value that a reference or a running walk holds can not swap headers.
g0 = { q0:remove(0) }
o0.object
o0\m = [[1, 2], [2.5]]
grp { a = 1; sub { b = 3; c = "c" } }
r0.ref = o0\m
swapH(o0\m, grp)
r0 = g0
