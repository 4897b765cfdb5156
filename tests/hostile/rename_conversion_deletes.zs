' rename whose argument's conversion deletes the group being renamed
' expect error: A null pointer can not use "rename()"!
c { _new() { }; _fSet() { delete g; (pop) = "zz" } }
g { a = 1 }
v.c
p = @g
p:rename(v)
output p
