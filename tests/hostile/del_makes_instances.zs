' a _del that makes instances of its class while local groups go back
' expect error: The class don't contains a method: "c\_set"
c { _new() { }; _del() { w.c } }
f() { x.c }
f()
f()
