' a special method renamed and then deleted leaves no slot behind
' expect error: The class don't contains a method: "g\_add"
g { _add(a) { 1 } }
p = @g\_add
p:rename("foo")
delete g\foo
x.g
output x + 1
