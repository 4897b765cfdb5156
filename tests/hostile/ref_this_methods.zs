' a method that appends through a reference to a member of this
' expect output: >>> : [1, 3, 3]
c { _new() { this\a = [1] }; f() { r.ref = this\a; r:append(3) } }
v.c
v:f()
v:f()
output v\a
