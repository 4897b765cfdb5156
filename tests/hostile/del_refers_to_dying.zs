' a _del that makes references to the value being freed
' expect output: >>> : <UNTYPED>
c { _new() { }; _del() { setRef(r, this); s.ref = this } }
r.ref
x.c
delete x
output r
